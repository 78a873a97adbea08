#include "catalogue/color_line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr char kBlank = ' ';
// A line with no more than this after its blank is too short to hold a colour.
constexpr std::size_t kMaxIgnoredTailLength = 5;
constexpr int kChannelCount = 3;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads up to three numbers in order, skipping whatever is not a digit. The values wrap like a
// byte, so a number beyond 255 gives its remainder modulo 256.
std::array<std::uint8_t, kChannelCount> ScanChannels(std::string_view text) {
  std::array<std::uint8_t, kChannelCount> channels{};
  std::size_t i = 0;
  for (std::uint8_t& channel : channels) {
    while (i < text.size() && !IsDigit(text[i])) ++i;
    if (i == text.size()) break;
    for (; i < text.size() && IsDigit(text[i]); ++i)
      channel = static_cast<std::uint8_t>(10 * channel + (text[i] - '0'));
  }
  return channels;
}

}  // namespace

std::optional<ColorDef> ParseColorLine(std::string_view text) {
  // The first character of every line is a marker that carries nothing.
  if (text.empty()) return std::nullopt;
  const std::string_view rest = text.substr(1);
  const std::size_t blank = rest.find(kBlank);
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view tail = rest.substr(blank + 1);
  if (tail.size() <= kMaxIgnoredTailLength) return std::nullopt;

  const auto [red, green, blue] = ScanChannels(tail);
  ColorDef def;
  def.Name = std::string(rest.substr(0, blank));
  def.Color = RGB(red, green, blue);
  def.Chroma =
      static_cast<std::uint8_t>(std::max({red, green, blue}) - std::min({red, green, blue}));
  return def;
}
