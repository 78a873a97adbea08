#include "catalogue/color_name_parser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "catalogue/windows1252.h"

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kCtrlZ = '\x1A';
// A UTF-8 byte-order mark opening the file belongs to no line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes that the line rules look at; every other byte is a line's text.
constexpr std::array<char, 3> kSpecial = {kLineFeed, kCarriageReturn, kCtrlZ};

// Finds the next special byte in one piece of the file. A file may be gigabytes without one,
// so each kind is looked for with memchr and looked for again only once the reading has passed
// the place found: every byte is looked at once per kind, at memchr's speed.
class SpecialByteFinder {
 public:
  explicit SpecialByteFinder(std::string_view bytes) : bytes_(bytes) {
    for (std::size_t k = 0; k < kSpecial.size(); ++k) next_[k] = Find(kSpecial[k], 0);
  }

  // Position of the first special byte at or after `from`; the piece's size when there is none.
  std::size_t Next(std::size_t from) {
    std::size_t nearest = bytes_.size();
    for (std::size_t k = 0; k < kSpecial.size(); ++k) {
      if (next_[k] < from) next_[k] = Find(kSpecial[k], from);
      nearest = std::min(nearest, next_[k]);
    }
    return nearest;
  }

 private:
  std::size_t Find(char c, std::size_t from) const {
    const std::size_t at = bytes_.find(c, from);
    return at == std::string_view::npos ? bytes_.size() : at;
  }

  std::string_view bytes_;
  std::array<std::size_t, kSpecial.size()> next_{};
};

}  // namespace

bool ColorNameParser::Feed(std::string_view bytes) {
  if (!bomDecided_) {
    // The mark may arrive split over several pieces; its bytes are held back until it is
    // complete or something else shows.
    while (!bytes.empty() && bomMatched_ < kByteOrderMark.size() &&
           bytes.front() == kByteOrderMark[bomMatched_]) {
      ++bomMatched_;
      bytes.remove_prefix(1);
    }
    if (bomMatched_ < kByteOrderMark.size() && bytes.empty()) return true;
    bomDecided_ = true;
    if (bomMatched_ < kByteOrderMark.size() && !FeedText(kByteOrderMark.substr(0, bomMatched_)))
      return false;
  }
  return FeedText(bytes);
}

bool ColorNameParser::FeedText(std::string_view bytes) {
  SpecialByteFinder specials(bytes);
  std::size_t i = 0;
  while (i < bytes.size() && !ended_) {
    if (atLineStart_ && bytes[i] == kCtrlZ) {
      ended_ = true;
      break;
    }
    const std::size_t stop = specials.Next(i);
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
  // What lies past the file's end-of-file mark is no part of it.
  utf8_.Feed(bytes.substr(0, i));
  return !ended_;
}

ReadResult ColorNameParser::Finish() {
  if (!bomDecided_) {
    // The file is shorter than a byte-order mark: what it has is a line's text.
    bomDecided_ = true;
    FeedText(kByteOrderMark.substr(0, bomMatched_));
  }
  if (!ended_) {
    // A file ending in a line end has no further, empty line.
    if (!atLineStart_) EndLine();
    ended_ = true;
  }
  if (!decoded_) DecodeNames();
  return result_;
}

// A file that is all UTF-8 was written as UTF-8, any other in Windows-1252. An ASCII file is
// both and reads the same either way. In UTF-8 the line's first character may have more bytes
// than the one the line reader dropped, and the length cap may fall inside a character: only
// whole characters are kept.
void ColorNameParser::DecodeNames() {
  decoded_ = true;
  if (result_.outcome != ReadOutcome::Complete) return;
  const bool utf8 = utf8_.IsValid();
  for (std::int32_t slot = 1; slot <= result_.count; ++slot) {
    std::string& name = table_[slot].Name;
    const std::string_view bytes = name;
    name = utf8 ? std::string(Utf8Prefix(AfterCutCharacter(bytes), kMaxNameLength))
                : Windows1252ToUtf8(bytes.substr(0, kMaxNameLength));
  }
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
