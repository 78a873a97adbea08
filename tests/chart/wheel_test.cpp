#include "chart/wheel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bitmap_checks.h"
#include "chart/chart_geometry.h"
#include "chart/wheel_reference.h"
#include "platform/core/color.h"

namespace {

constexpr int kDiscPixels = 205861;  // positions with dx² + dy² ≤ 256²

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

TEST(Wheel, WorkedPixelsRimAndEdges) {
  const WheelPixel cases[] = {
      {336, 336, RGB(0, 0, 0), "centre: s = 0"},
      {436, 336, RGB(100, 61, 61), "right: hue 360"},
      {336, 236, RGB(81, 100, 61), "above: hue 90"},
      {236, 336, RGB(61, 100, 100), "left: hue 180"},
      {336, 436, RGB(81, 61, 100), "below: hue 270"},
      {436, 278, RGB(116, 90, 64), "hue 30, s 115, v 116"},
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

TEST(Wheel, GreenEqualsBlueRightOfTheCentre) {
  for (int x = kChartCentre + 1; x <= kChartCentre + kWheelRadius; ++x) {
    const TColor pixel = Wheel().Pixel(x, kChartCentre);
    EXPECT_EQ(GetGValue(pixel), GetBValue(pixel)) << "column " << x;
    EXPECT_EQ(GetRValue(pixel), std::min(x - kChartCentre, 255)) << "column " << x;
  }
}

TEST(Wheel, DiscAloneIsColouredAndNoDiscPixelIsWhite) {
  int coloured = 0;
  for (int y = 0; y < kChartSize; ++y)
    for (int x = 0; x < kChartSize; ++x) coloured += Wheel().Pixel(x, y) != clWhite;
  EXPECT_EQ(coloured, kDiscPixels);
}

TEST(Wheel, HueFollowsTheDirectionCounterClockwiseFromTheRight) {
  struct Case {
    int dx, dy, hue;
  };
  const Case cases[] = {{1, 0, 360}, {0, -1, 90},  {-1, 0, 180},   {0, 1, 270},   {0, 0, 270},
                        {1, -1, 45}, {-5, 5, 225}, {100, -58, 30}, {200, 1, 360}, {200, 2, 359}};
  for (const Case& c : cases) EXPECT_EQ(WheelHue(c.dx, c.dy), c.hue) << c.dx << "," << c.dy;
}

TEST(Wheel, FastBitmapEqualsThePlainComputationEverywhere) {
  EXPECT_TRUE(SamePixels(Wheel(), MakeWheelBitmapReference(kChartSize)));
}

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
      const auto level = static_cast<std::uint8_t>((column - 2) / 2);
      EXPECT_EQ(view.greyLine.Pixel(column, row), RGB(level, level, level)) << column << "," << row;
    }
  }
  EXPECT_TRUE(SamePixels(view.chart, Wheel()));
}
