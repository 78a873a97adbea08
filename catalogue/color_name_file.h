#pragma once
// The colour name file: one colour per line, "<any char><name> <r> <g> <b>".

#include <cstdint>
#include <istream>
#include <string_view>

#include "catalogue/color_table.h"

inline constexpr char kColorNameFile[] = "ColorNames.txt";

enum class ReadOutcome {
  Complete,       // `count` colours were read
  TooManyColors,  // a line would define colour number 150
};

struct ReadResult {
  ReadOutcome outcome = ReadOutcome::Complete;
  std::int32_t count = 0;  // colours defined, 0 to 149 (meaningful when Complete)
};

// Parses the file's bytes into slots 1.. of `table` (slot 0 untouched). Streams: a line is
// held only while it is read. Throws std::system_error when the stream fails to read.
ReadResult ReadColorNames(std::istream& in, ColorTableArray& table);
ReadResult ReadColorNames(std::string_view bytes, ColorTableArray& table);

// Start-up step: fills ColorTable and ColorCount from ColorNames.txt in the working directory.
// Missing file: error message, empty table. Too many colours: plain message, exit code 1.
// Read failure: throws std::system_error naming the file and the failure; ColorCount stays 0.
void LoadColorNames();
