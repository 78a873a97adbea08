/*
 * Checks the hex and rgb() texts of a colour against literals worked out by hand. One table of
 * colours feeds two tests: first as RGB() packs them, then with bits added in the top byte, which
 * must change neither text.
 */
#include "measures/color_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// 0x5F and 0xF5 mirror each other, so swapped digits fail on both; 0 and 10 need their leading
// zero.
TEST(ByteToHex, GivesTwoUpperCaseDigits) {
  const struct {
    std::uint8_t value;
    const char* text;
  } cases[] = {{0, "00"}, {10, "0A"}, {171, "AB"}, {255, "FF"}, {0x5F, "5F"}, {0xF5, "F5"}};
  for (const auto& c : cases) EXPECT_EQ(ByteToHex(c.value), c.text) << int{c.value};
}

struct TextCase {
  std::uint8_t r, g, b;
  const char* hex;
  const char* rgb;
};

constexpr TextCase kTextCases[] = {
    {255, 128, 0, "FF8000", "rgb(255,128,0)"},
    {1, 2, 3, "010203", "rgb(1,2,3)"},
    {10, 171, 200, "0AABC8", "rgb(10,171,200)"},
    {0, 0, 0, "000000", "rgb(0,0,0)"},
    {255, 255, 255, "FFFFFF", "rgb(255,255,255)"},
    // Channels in the wrong byte would show up here: only blue is set.
    {0, 0, 9, "000009", "rgb(0,0,9)"},
};

TEST(ColorTexts, WorkedColours) {
  for (const auto& c : kTextCases) {
    const TColor colour = RGB(c.r, c.g, c.b);
    EXPECT_EQ(ColorToHex(colour), c.hex) << c.rgb;
    EXPECT_EQ(ColorToRgbText(colour), c.rgb) << c.hex;
  }
}

TEST(ColorTexts, TopByteIsIgnored) {
  for (const auto& c : kTextCases) {
    const TColor colour = RGB(c.r, c.g, c.b);
    // The top byte's lowest bit, its highest bit, then all eight.
    for (const TColor top : {0x01000000u, 0x80000000u, 0xFF000000u}) {
      EXPECT_EQ(ColorToHex(colour | top), c.hex);
      EXPECT_EQ(ColorToRgbText(colour | top), c.rgb);
    }
  }
  // Its low three bytes read as white, so neither text can tell kNoPixel from a white pixel.
  EXPECT_EQ(ColorToHex(kNoPixel), "FFFFFF");
  EXPECT_EQ(ColorToRgbText(kNoPixel), "rgb(255,255,255)");
}

}  // namespace
