#pragma once
// Turns the bytes of the colour name file, fed in pieces of any size, into table entries.
// Memory stays the same whatever the file holds: a line is read as it streams.

#include <string_view>

#include "catalogue/color_line.h"
#include "catalogue/color_name_file.h"
#include "catalogue/color_table.h"

class ColorNameParser {
 public:
  // Fills slots 1.. of `table`; slot 0 is left alone.
  explicit ColorNameParser(ColorTableArray& table) : table_(table) {}

  // Takes the next bytes of the file. Returns false once the rest of the file cannot matter:
  // an end-of-file mark was met or a line would define one colour too many.
  bool Feed(std::string_view bytes);
  // Ends the last line at the physical end of the file and reports what was read.
  ReadResult Finish();

 private:
  void EndLine();
  void EndFile();

  ColorTableArray& table_;
  ColorLineReader line_;       // the current line's text, as far as it matters
  bool atLineStart_ = true;    // no byte of the current line seen yet
  bool skippingRest_ = false;  // a Ctrl-Z ended the line's text; waiting for its line end
  bool ended_ = false;
  ReadResult result_;
};
