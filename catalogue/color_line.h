#pragma once
// One line of the colour name file, "<any char><name> <numbers>", read as it streams: only the
// name and three numbers are kept, so a line of any length takes the same little memory.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/color_table.h"

// A longer name keeps its first this many bytes, in a UTF-8 file only its whole characters
// among them; the rest of it is skipped.
inline constexpr std::size_t kMaxNameLength = 4096;
// The line's first character is dropped by its first byte here. In a UTF-8 file up to three
// more bytes of it lead the name until the file's encoding is known, and one byte past the cap
// shows whether the cap cuts a character: so many more are kept.
inline constexpr std::size_t kMaxNameBytesKept = kMaxNameLength + 3 + 1;

class ColorLineReader {
 public:
  // Takes the next piece of the line's text: its bytes without the line end and without the
  // bytes that the file's line rules remove (CRs, everything after a Ctrl-Z).
  void Append(std::string_view text);
  // The colour the line defines, or nothing when it is to be ignored: no blank after the first
  // byte, or five bytes or fewer after that blank. The name is the bytes between, at most
  // kMaxNameBytesKept of them, neither decoded nor cut to kMaxNameLength yet. Numbers are taken
  // modulo 256; channels the line does not reach are 0. Makes the reader ready for the next line.
  std::optional<ColorDef> Finish();

 private:
  static constexpr int kChannelCount = 3;
  enum class Part { Marker, Name, Tail };

  void AppendToName(std::string_view text);
  void ScanTail(std::string_view text);

  Part part_ = Part::Marker;
  std::string name_;            // at most kMaxNameBytesKept bytes
  std::size_t tailLength_ = 0;  // bytes after the blank, counted only as far as they matter
  std::array<std::uint8_t, kChannelCount> channels_{};
  int channel_ = 0;        // the number being read, or the next one
  bool inNumber_ = false;  // the last byte of the tail was a digit
};
