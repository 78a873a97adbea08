#include "catalogue/color_line.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char kBlank = ' ';
// A line with no more than this after its blank is too short to hold a colour.
constexpr std::size_t kMaxIgnoredTailLength = 5;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void ColorLineReader::Append(std::string_view text) {
  if (text.empty()) return;
  if (part_ == Part::Marker) {
    // The first character of every line is a marker that carries nothing.
    part_ = Part::Name;
    text.remove_prefix(1);
  }
  if (part_ == Part::Name) {
    const std::size_t blank = text.find(kBlank);
    AppendToName(text.substr(0, blank));
    if (blank == std::string_view::npos) return;
    part_ = Part::Tail;
    text.remove_prefix(blank + 1);
  }
  ScanTail(text);
}

void ColorLineReader::AppendToName(std::string_view text) {
  name_.append(text.substr(0, kMaxNameBytesKept - name_.size()));
}

// Reads up to three numbers in order, skipping whatever is not a digit. The values wrap like a
// byte, so a number beyond 255 gives its remainder modulo 256. Once the third number has
// ended, the rest of the tail only counts towards its length.
void ColorLineReader::ScanTail(std::string_view text) {
  tailLength_ = std::min(tailLength_ + text.size(), kMaxIgnoredTailLength + 1);
  for (std::size_t i = 0; i < text.size() && channel_ < kChannelCount; ++i) {
    if (IsDigit(text[i])) {
      std::uint8_t& channel = channels_[static_cast<std::size_t>(channel_)];
      channel = static_cast<std::uint8_t>(10 * channel + (text[i] - '0'));
      inNumber_ = true;
    } else if (inNumber_) {
      inNumber_ = false;
      ++channel_;
    }
  }
}

std::optional<ColorDef> ColorLineReader::Finish() {
  std::optional<ColorDef> def;
  if (part_ == Part::Tail && tailLength_ > kMaxIgnoredTailLength) {
    const auto [red, green, blue] = channels_;
    def.emplace();
    def->Name = std::move(name_);
    def->Color = RGB(red, green, blue);
    def->Chroma =
        static_cast<std::uint8_t>(std::max({red, green, blue}) - std::min({red, green, blue}));
  }
  *this = ColorLineReader();
  return def;
}
