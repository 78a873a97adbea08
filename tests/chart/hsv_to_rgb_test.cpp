#include <gtest/gtest.h>

#include <cstdint>

#include "chart/wheel.h"
#include "platform/core/color.h"

namespace {

// The pixel as a colour value, read in the bitmap's byte order blue, green, red.
TColor Convert(int hue, int s, int v) {
  std::uint8_t pixel[3] = {0xAA, 0xAA, 0xAA};
  HSVToRGB(hue, s, v, pixel);
  return RGB(pixel[2], pixel[1], pixel[0]);
}

struct HsvCase {
  int hue, s, v;
  TColor expected;
};

}  // namespace

TEST(HSVToRGB, PicksChannelsBySector) {
  // v = 200, s = 100 and f = 20 in every sector: p = 122, q = 174, t = 148.
  const HsvCase cases[] = {
      {20, 100, 200, RGB(200, 148, 122)},   // sector 0: v t p
      {80, 100, 200, RGB(174, 200, 122)},   // sector 1: q v p
      {140, 100, 200, RGB(122, 200, 148)},  // sector 2: p v t
      {200, 100, 200, RGB(122, 174, 200)},  // sector 3: p q v
      {260, 100, 200, RGB(148, 122, 200)},  // sector 4: t p v
      {320, 100, 200, RGB(200, 122, 174)},  // sector 5: v p q
      {0, 100, 200, RGB(200, 122, 122)},    // f = 0: t = p
      {400, 100, 200, RGB(0, 0, 0)},        // no such sector
      {0, 255, 256, RGB(255, 0, 0)},        // rim: v = 256 clamped, not wrapped to 0
      {180, 255, 256, RGB(0, 255, 255)},    // rim: q = 256 where f = 0, clamped too
  };
  for (const HsvCase& c : cases)
    EXPECT_EQ(Convert(c.hue, c.s, c.v), c.expected) << "hue " << c.hue << " s " << c.s;
}

TEST(HSVToRGB, Hue360IsHue0) {
  for (int s : {1, 100, 255})
    for (int v : {1, 128, 255, 256}) EXPECT_EQ(Convert(360, s, v), Convert(0, s, v)) << s << v;
}

TEST(HSVToRGB, ZeroSaturationIsGrey) {
  for (int hue : {0, 59, 90, 270, 360, 400})
    for (int v : {0, 77, 255}) EXPECT_EQ(Convert(hue, 0, v), RGB(v, v, v)) << hue << " " << v;
}
