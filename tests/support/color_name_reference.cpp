#include "color_name_reference.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/color_line.h"
#include "catalogue/windows1252.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kCtrlZ = '\x1A';

// Bytes of the well-formed UTF-8 character at `at`, 0 when none starts there: the code point
// is decoded and held to the shortest form, outside the surrogates and at most U+10FFFF.
std::size_t Utf8CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  char32_t code = 0;
  char32_t shortest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, shortest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, shortest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, shortest = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[at + k]);
    if ((byte & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte & 0x3F);
  }
  if (code < shortest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8CharacterAt(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

// The file's lines, each cut at its first Ctrl-Z and without its CRs, up to the end of the file;
// `end` is where the file ends.
std::vector<std::string> Lines(std::string_view bytes, std::size_t& end) {
  std::vector<std::string> lines;
  std::size_t i = 0;
  end = bytes.size();
  while (i < bytes.size()) {
    if (bytes[i] == kCtrlZ) {  // Ctrl-Z as a line's first byte ends the file
      end = i;
      break;
    }
    std::size_t lineEnd = bytes.find('\n', i);
    const bool lastLine = lineEnd == std::string_view::npos;
    if (lastLine) lineEnd = bytes.size();
    std::string_view raw = bytes.substr(i, lineEnd - i);
    bool fileEnds = false;
    if (const std::size_t z = raw.find(kCtrlZ); z != std::string_view::npos) {
      // A further Ctrl-Z in the skipped rest ends the file after this line.
      if (const std::size_t z2 = raw.find(kCtrlZ, z + 1); z2 != std::string_view::npos) {
        fileEnds = true;
        end = i + z2;
      }
      raw = raw.substr(0, z);
    }
    lines.emplace_back();
    for (char c : raw)
      if (c != '\r') lines.back() += c;
    if (fileEnds || lastLine) break;
    i = lineEnd + 1;
  }
  return lines;
}

// A name of at most kMaxNameLength bytes, as UTF-8 text.
std::string NameText(std::string_view name, bool utf8) {
  if (!utf8) return Windows1252ToUtf8(name.substr(0, kMaxNameLength));
  std::size_t length = 0;
  while (length < name.size()) {
    const std::size_t next = length + Utf8CharacterAt(name, length);
    if (next > kMaxNameLength) break;
    length = next;
  }
  return std::string(name.substr(0, length));
}

}  // namespace

ReferenceReading ReferenceReadColorNames(std::string_view bytes) {
  // A byte-order mark opening the file belongs to no line.
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    bytes.remove_prefix(kByteOrderMark.size());
  std::size_t end = 0;
  const std::vector<std::string> lines = Lines(bytes, end);
  const bool utf8 = IsUtf8(bytes.substr(0, end));

  ReferenceReading reading;
  for (const std::string& text : lines) {
    if (text.empty()) continue;
    // The first character is dropped: one byte, or in UTF-8 one character.
    const std::string rest = text.substr(utf8 ? Utf8CharacterAt(text, 0) : 1);
    const std::size_t blank = rest.find(' ');
    if (blank == std::string::npos || rest.size() - (blank + 1) <= 5) continue;
    if (reading.result.count == kMaxColorCount) {
      reading.result.outcome = ReadOutcome::TooManyColors;
      reading.defs.clear();
      return reading;
    }
    ++reading.result.count;
    unsigned channel[3] = {0, 0, 0};
    std::size_t k = blank + 1;
    for (unsigned& value : channel) {
      while (k < rest.size() && (rest[k] < '0' || rest[k] > '9')) ++k;
      while (k < rest.size() && rest[k] >= '0' && rest[k] <= '9')
        value = (10 * value + static_cast<unsigned>(rest[k++] - '0')) % 256;
    }
    ColorDef def;
    def.Name = NameText(std::string_view(rest).substr(0, blank), utf8);
    def.Color = RGB(static_cast<std::uint8_t>(channel[0]), static_cast<std::uint8_t>(channel[1]),
                    static_cast<std::uint8_t>(channel[2]));
    def.Chroma = static_cast<std::uint8_t>(std::max({channel[0], channel[1], channel[2]}) -
                                           std::min({channel[0], channel[1], channel[2]}));
    reading.defs.push_back(def);
  }
  return reading;
}
