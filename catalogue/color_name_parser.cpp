#include "catalogue/color_name_parser.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kCtrlZ = '\x1A';
constexpr char kSpecialBytes[] = {kLineFeed, kCarriageReturn, kCtrlZ};
constexpr std::string_view kSpecial(kSpecialBytes, sizeof kSpecialBytes);

}  // namespace

bool ColorNameParser::Feed(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && !ended_) {
    if (atLineStart_ && bytes[i] == kCtrlZ) {
      ended_ = true;
      break;
    }
    std::size_t stop = bytes.find_first_of(kSpecial, i);
    if (stop == std::string_view::npos) stop = bytes.size();
    if (stop > i) {
      // Runs of plain text go to the line reader whole: a line may be gigabytes long.
      atLineStart_ = false;
      if (!skippingRest_) line_.Append(bytes.substr(i, stop - i));
      i = stop;
      continue;
    }
    const char byte = bytes[i++];
    atLineStart_ = false;
    if (byte == kLineFeed) {
      EndLine();
    } else if (byte == kCtrlZ) {
      // A second Ctrl-Z in a line ends the file; the line itself still counts.
      if (skippingRest_)
        EndFile();
      else
        skippingRest_ = true;
    }
    // A CR never ends a line: before an LF the LF does, and a lone one is removed. Either way
    // it adds nothing to the text, though it does make the line's first byte.
  }
  return !ended_;
}

ReadResult ColorNameParser::Finish() {
  if (!ended_) {
    // A file ending in a line end has no further, empty line.
    if (!atLineStart_) EndLine();
    ended_ = true;
  }
  return result_;
}

void ColorNameParser::EndLine() {
  std::optional<ColorDef> def = line_.Finish();
  atLineStart_ = true;
  skippingRest_ = false;
  if (!def) return;
  if (result_.count == kMaxColorCount) {
    result_.outcome = ReadOutcome::TooManyColors;
    ended_ = true;
    return;
  }
  table_[++result_.count] = std::move(*def);
}

void ColorNameParser::EndFile() {
  EndLine();
  ended_ = true;
}
