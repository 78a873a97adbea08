#pragma once
// Turns the bytes of the colour name file, fed in pieces of any size, into table entries.
// Memory stays the same whatever the file holds: a line is read as it streams.
//
// Names are kept as the file's bytes while it is read; whether they are UTF-8 or Windows-1252
// is known only at the end of the file, and Finish turns them all into UTF-8 text then.

#include <cstddef>
#include <string_view>

#include "catalogue/color_line.h"
#include "catalogue/color_name_file.h"
#include "catalogue/color_table.h"
#include "catalogue/utf8.h"

class ColorNameParser {
 public:
  // Fills slots 1.. of `table`; slot 0 is left alone.
  explicit ColorNameParser(ColorTableArray& table) : table_(table) {}

  // Takes the next bytes of the file. Returns false once the rest of the file cannot matter:
  // an end-of-file mark was met or a line would define one colour too many.
  bool Feed(std::string_view bytes);
  // Ends the last line at the physical end of the file, decodes the names and reports what
  // was read.
  ReadResult Finish();

 private:
  bool FeedText(std::string_view bytes);
  void EndLine();
  void EndFile();
  void DecodeNames();

  ColorTableArray& table_;
  std::size_t bomMatched_ = 0;  // bytes at the file's start that match a byte-order mark
  bool bomDecided_ = false;     // the start of the file holds a byte-order mark or none
  Utf8Checker utf8_;            // every byte of the file's text up to its end
  ColorLineReader line_;        // the current line's text, as far as it matters
  bool atLineStart_ = true;     // no byte of the current line seen yet
  bool skippingRest_ = false;   // a Ctrl-Z ended the line's text; waiting for its line end
  bool ended_ = false;
  bool decoded_ = false;  // the names are UTF-8 text now
  ReadResult result_;
};
