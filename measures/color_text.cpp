#include "measures/color_text.h"

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr unsigned kNibbleBits = 4;
constexpr unsigned kNibbleMask = 0x0F;

}  // namespace

std::string ByteToHex(std::uint8_t value) {
  return {kHexDigits[value >> kNibbleBits], kHexDigits[value & kNibbleMask]};
}

// GetRValue and friends take one byte each, so a set top byte never reaches the text.
std::string ColorToHex(TColor colour) {
  return ByteToHex(GetRValue(colour)) + ByteToHex(GetGValue(colour)) + ByteToHex(GetBValue(colour));
}

std::string ColorToRgbText(TColor colour) {
  return "rgb(" + std::to_string(GetRValue(colour)) + "," + std::to_string(GetGValue(colour)) +
         "," + std::to_string(GetBValue(colour)) + ")";
}
