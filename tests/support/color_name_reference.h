#pragma once
// The tests' reference reading of the colour name file: the format's rules applied one at a
// time, with no attention to speed or memory, and written apart from the program's streaming
// reader so that the two can be held against each other. The fuzz target compares the reader
// with it; the robustness script asks it (through color_name_reference_tool) which colours the
// window must show.

#include <string_view>
#include <vector>

#include "catalogue/color_name_file.h"
#include "catalogue/color_table.h"

struct ReferenceReading {
  ReadResult result;           // Complete with its count, or TooManyColors
  std::vector<ColorDef> defs;  // slots 1..count, names as UTF-8 text
};

ReferenceReading ReferenceReadColorNames(std::string_view bytes);
