/*
 * Checks HSVToRGB one pixel at a time, then the finished wheel by worked pixels, by the size of
 * its disc and against MakeWheelBitmapReference, and last the grey line that goes with it. On the
 * wheel a pixel's direction from the centre gives the hue, with 90 straight up, and its distance
 * gives both s and v. Several tests read the one bitmap held by Wheel().
 */
#include "chart/wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "bitmap_checks.h"
#include "chart/chart_geometry.h"
#include "chart/wheel_reference.h"
#include "platform/core/color.h"

namespace {

// The pixel as a colour value, read in the bitmap's byte order blue, green, red.
TColor Convert(int hue, int s, int v) {
  // The filler value makes a channel that HSVToRGB fails to write show up as a wrong colour.
  std::uint8_t pixel[kBytesPerPixel] = {0xAA, 0xAA, 0xAA};
  HSVToRGB(hue, s, v, pixel);
  return ReadPixelBytes(pixel);
}

struct HsvCase {
  int hue, s, v;
  TColor expected;
};

constexpr int kDiscPixels = 205861;  // positions with dx² + dy² ≤ 256²

// Built on the first call and then shared; the const reference keeps one test from changing the
// pixels another one reads.
const TBitmap& Wheel() {
  static const TBitmap wheel = MakeWheelBitmap(kChartSize);
  return wheel;
}

struct WheelPixel {
  int x, y;
  TColor expected;
  const char* what;
};

}  // namespace

// The expected values follow from division rounded down: p = 200 - 200 × 100 / 255 = 200 - 78, q =
// 200 - 200 × 100 × 20 / (255 × 60) = 200 - 26, and t uses 60 - f = 40 in place of 20, which gives
// 200 - 52.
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

// The wheel does produce 360, for angles that round up just below the axis on the right, so it
// must not count as a sector of its own beyond 5.
TEST(HSVToRGB, Hue360IsHue0) {
  for (int s : {1, 100, 255})
    for (int v : {1, 128, 255, 256}) EXPECT_EQ(Convert(360, s, v), Convert(0, s, v)) << s << v;
}

// Hue 400 belongs to no sector and gives black when s is 100, so zero saturation has to take
// precedence over the choice of sector.
TEST(HSVToRGB, ZeroSaturationIsGrey) {
  for (int hue : {0, 59, 90, 270, 360, 400})
    for (int v : {0, 77, 255}) EXPECT_EQ(Convert(hue, 0, v), RGB(v, v, v)) << hue << " " << v;
}

// Traced for (436, 236): 100 to the right and 100 up give a distance of 141.42 and hue 45. v
// rounds to 141 and s = 141.42 × 255 / 256 = 140.87 also to 141. Then p = 141 - 77 = 64 and t =
// 141 - 19 = 122, which makes (141, 122, 64).
TEST(Wheel, WorkedPixelsRimAndEdges) {
  const WheelPixel cases[] = {
      {336, 336, RGB(0, 0, 0), "centre: s = 0"},
      {436, 336, RGB(100, 61, 61), "right: hue 360"},
      {336, 236, RGB(81, 100, 61), "above: hue 90"},
      {236, 336, RGB(61, 100, 100), "left: hue 180"},
      {336, 436, RGB(81, 61, 100), "below: hue 270"},
      {436, 278, RGB(116, 90, 64), "hue 30, s 115, v 116"},
      {436, 236, RGB(141, 122, 64), "hue 45 on the diagonal"},
      {236, 436, RGB(64, 83, 141), "hue 225: the diagonal's lower-left image"},
      {536, 337, RGB(200, 44, 44), "0.29 degrees below the axis rounds to hue 360"},
      {536, 338, RGB(200, 44, 47), "0.57 degrees below the axis rounds to hue 359"},
      {591, 336, RGB(255, 1, 1), "d = 255"},
      {536, 536, clWhite, "outside the disc"},
      {464, 336, RGB(128, 64, 64), "d = 128: s = 127.5 rounds to the even 128"},
      {592, 336, RGB(255, 0, 0), "rim d2 = 65536 is inside; v = 256 clamped"},
      {336, 80, RGB(128, 255, 0), "rim straight up: hue 90, v = 256 clamped"},
      {80, 336, RGB(0, 255, 255), "rim left: q = 256 clamped"},
      {592, 337, clWhite, "d2 = 65537 stays white"},
  };
  for (const WheelPixel& c : cases)
    EXPECT_EQ(Wheel().Pixel(c.x, c.y), c.expected) << c.what << " at " << c.x << "," << c.y;
}

// Along this row f is 0, so t equals p and green matches blue. Red is the distance itself, cut to
// 255 in the last column, where it would be 256.
TEST(Wheel, GreenEqualsBlueRightOfTheCentre) {
  for (int x = kChartCentre + 1; x <= kChartCentre + kWheelRadius; ++x) {
    const TColor pixel = Wheel().Pixel(x, kChartCentre);
    EXPECT_EQ(GetGValue(pixel), GetBValue(pixel)) << "column " << x;
    EXPECT_EQ(GetRValue(pixel), std::min(x - kChartCentre, 255)) << "column " << x;
  }
}

// Counting pixels that are not white measures the disc only because s and v grow together with the
// distance: white would need full v with s at 0.
TEST(Wheel, DiscAloneIsColouredAndNoDiscPixelIsWhite) {
  int coloured = 0;
  for (int y = 0; y < kChartSize; ++y)
    for (int x = 0; x < kChartSize; ++x) coloured += Wheel().Pixel(x, y) != clWhite;
  EXPECT_EQ(coloured, kDiscPixels);
}

TEST(Wheel, FastBitmapEqualsThePlainComputationEverywhere) {
  EXPECT_TRUE(SamePixels(Wheel(), MakeWheelBitmapReference(kChartSize)));
}

// The centre stays at column and row 336 whatever the size: 400 cuts the disc off, while 700 adds
// white to the right and below. Size 1 is a single white pixel, and size 0 has none, so there only
// the dimensions are compared.
TEST(Wheel, OtherSizesKeepTheChartLayout) {
  for (int size : {0, 1, 400, 700}) {
    const TBitmap wheel = MakeWheelBitmap(size);
    EXPECT_TRUE(SamePixels(wheel, MakeWheelBitmapReference(size))) << "size " << size;
    TBitmap expected(size, size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        expected.SetPixel(x, y, Wheel().Contains(x, y) ? Wheel().Pixel(x, y) : clWhite);
    EXPECT_TRUE(SamePixels(wheel, expected)) << "size " << size;
  }
}

TEST(WheelView, GreyLineHoldsEveryLevelOnTwoColumns) {
  const ViewBitmaps view = DrawWheelView(kChartSize, kGreyLineWidth, kGreyLineHeight);
  ASSERT_EQ(view.greyLine.Width(), kGreyLineWidth);
  ASSERT_EQ(view.greyLine.Height(), kGreyLineHeight);
  for (int row = 0; row < kGreyLineHeight; ++row) {
    EXPECT_EQ(view.greyLine.Pixel(0, row), Cream);
    EXPECT_EQ(view.greyLine.Pixel(1, row), Cream);
    EXPECT_EQ(view.greyLine.Pixel(2, row), clBlack);
    EXPECT_EQ(view.greyLine.Pixel(3, row), clBlack);
    EXPECT_EQ(view.greyLine.Pixel(512, row), clWhite);
    EXPECT_EQ(view.greyLine.Pixel(513, row), clWhite);
    for (int column = 2; column < kGreyLineWidth; ++column) {
      // Whole-number division pairs the columns: 2 and 3 give level 0, while 512 and 513 give 510
      // / 2 and 511 / 2, both 255.
      const auto level = static_cast<std::uint8_t>((column - 2) / 2);
      EXPECT_EQ(view.greyLine.Pixel(column, row), RGB(level, level, level)) << column << "," << row;
    }
  }
  EXPECT_TRUE(SamePixels(view.chart, Wheel()));
}
