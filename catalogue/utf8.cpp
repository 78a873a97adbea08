#include "catalogue/utf8.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr unsigned char kContinuationLow = 0x80;
constexpr unsigned char kContinuationHigh = 0xBF;

bool IsContinuation(unsigned char byte) {
  return byte >= kContinuationLow && byte <= kContinuationHigh;
}

// Bytes in the character that `lead` starts: 1 for ASCII, 2 to 4 for a lead byte, 0 for a byte
// that starts no character.
int CharacterLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Colour lists are mostly ASCII, and files with lines of any length are read: eight ASCII
// bytes are passed over at a time.
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

}  // namespace

void Utf8Checker::Feed(std::string_view bytes) {
  std::size_t i = 0;
  while (valid_ && i < bytes.size()) {
    if (pending_ == 0 && bytes.size() - i >= sizeof(std::uint64_t)) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + i, sizeof word);
      if ((word & kHighBits) == 0) {
        i += sizeof word;
        continue;
      }
    }
    Check(static_cast<unsigned char>(bytes[i++]));
  }
}

void Utf8Checker::Check(unsigned char byte) {
  if (pending_ > 0) {
    if (byte < low_ || byte > high_) {
      valid_ = false;
      return;
    }
    --pending_;
    low_ = kContinuationLow;
    high_ = kContinuationHigh;
    return;
  }
  const int length = CharacterLength(byte);
  if (length == 0) {
    valid_ = false;
    return;
  }
  pending_ = length - 1;
  if (byte == 0xE0) low_ = 0xA0;   // shorter forms would be overlong
  if (byte == 0xED) high_ = 0x9F;  // U+D800..U+DFFF are surrogates, no characters
  if (byte == 0xF0) low_ = 0x90;   // overlong
  if (byte == 0xF4) high_ = 0x8F;  // beyond U+10FFFF
}

std::string_view AfterCutCharacter(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && IsContinuation(static_cast<unsigned char>(text[begin]))) ++begin;
  return text.substr(begin);
}

std::string_view Utf8Prefix(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // The next byte would begin a character unless it continues one: then that one is cut.
  std::size_t end = limit;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
  return text.substr(0, end);
}
