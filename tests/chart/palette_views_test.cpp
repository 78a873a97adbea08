/*
 * Compares whole drawn views, pixel by pixel, with pictures put together in the test from the same
 * colours. Greys are passed on as levels to ExpectedGreyLine, the others as Placed markers to
 * ExpectedChart. Markers can overlap, so the order of these lists counts as much as their content.
 */
#include "chart/palette_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "bitmap_checks.h"
#include "chart/chart_geometry.h"
#include "chart/marker.h"
#include "measures/color_measures.h"

namespace {

// Where a colour's marker goes, from its measures.
MarkerCorner CornerOf(TColor colour) {
  // RGBToHSI writes its results into these variables. S is needed for the call but has no part in
  // the position, which depends on hue and intensity alone.
  float H = 0;
  std::int32_t S = 0, I = 0;
  RGBToHSI(GetRValue(colour), GetGValue(colour), GetBValue(colour), H, S, I);
  return ColorMarkerCorner(H, I);
}

// The difference of two bytes, largest less smallest, lies between 0 and 255, so the cast loses
// nothing. (97, 96, 96) gives 1, and equal channels give 0.
ColorDef Entry(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const int chroma = std::max({r, g, b}) - std::min({r, g, b});
  return {"colour", RGB(r, g, b), static_cast<std::uint8_t>(chroma)};
}

}  // namespace

TEST(NetscapeView, DrawsEveryColourOverTheEarlierOnes) {
  // The view goes through the palette from (255, 255, 255) down to (0, 0, 0).
  std::vector<TColor> palette;
  // Steps of 51 give six levels per channel, 0 to 255, and so 6 × 6 × 6 = 216 colours.
  for (int r = 0; r <= 255; r += 51)
    for (int g = 0; g <= 255; g += 51)
      for (int b = 0; b <= 255; b += 51) palette.push_back(RGB(r, g, b));
  const auto descending = [](TColor a, TColor b) {
    // Red weighs most and blue least, whatever the byte order inside TColor, so (255, 0, 0) comes
    // before (204, 255, 255).
    const auto key = [](TColor c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); };
    return key(a) > key(b);
  };
  std::sort(palette.begin(), palette.end(), descending);

  std::vector<Placed> markers;
  std::vector<int> greys;
  for (TColor colour : palette) {
    if (GetRValue(colour) == GetGValue(colour) && GetGValue(colour) == GetBValue(colour)) {
      greys.push_back(GetGValue(colour));
    } else {
      const MarkerCorner corner = CornerOf(colour);
      markers.push_back({corner.x, corner.y, colour});
    }
  }
  ASSERT_EQ(greys, (std::vector<int>{255, 204, 153, 102, 51, 0}));
  // The 216 colours less the six greys.
  ASSERT_EQ(markers.size(), 210u);

  const TBitmap expected = ExpectedChart(markers);
  std::vector<Placed> reversed(markers.rbegin(), markers.rend());
  // Markers overlap on this chart, so the drawing order shows in the result.
  ASSERT_GT(CountDifferentPixels(expected, ExpectedChart(reversed)), 0);

  const ViewBitmaps view = DrawNetscapeView(kChartSize, kGreyLineWidth, kGreyLineHeight);
  EXPECT_TRUE(SamePixels(view.chart, expected));
  EXPECT_TRUE(SamePixels(view.greyLine, ExpectedGreyLine(greys)));
}

TEST(NamedView, GreysGoToTheGreyLineAndOthersToTheChartInSlotOrder) {
  const TColor red = RGB(255, 0, 0), redder = RGB(255, 0, 1), blue = RGB(0, 0, 255);
  const TColor faint = RGB(97, 96, 96);  // chroma 1: still a colour, not a grey
  // Red and (255, 0, 1) are measured alike and share a corner: the later slot shows.
  const Placed redAt{591, 337, red}, redderAt{591, 337, redder}, blueAt{208, 557, blue};
  const Placed faintAt{CornerOf(faint).x, CornerOf(faint).y, faint};
  ColorTableArray redFirst{};
  redFirst[1] = Entry(255, 0, 0);
  redFirst[2] = Entry(128, 128, 128);
  redFirst[3] = Entry(255, 0, 1);
  redFirst[4] = Entry(0, 0, 255);
  redFirst[5] = Entry(255, 255, 255);
  redFirst[6] = Entry(97, 96, 96);
  redFirst[7] = Entry(0, 0, 0);
  ColorTableArray redLast = redFirst;
  // Only the two reds that share a corner change places, so the picture differs from the one for
  // redFirst just in which of them lies on top.
  std::swap(redLast[1], redLast[3]);

  struct Case {
    const ColorTableArray* table;
    // Slots 1 to count are drawn. With 6 the black in slot 7 is left out; with 7 its level 0 joins
    // the grey line.
    std::int32_t count;
    std::vector<Placed> chart;
    std::vector<int> greys;
  };
  const Case cases[] = {
      {&redFirst, 6, {redAt, redderAt, blueAt, faintAt}, {128, 255}},
      {&redFirst, 7, {redAt, redderAt, blueAt, faintAt}, {128, 255, 0}},
      {&redLast, 6, {redderAt, redAt, blueAt, faintAt}, {128, 255}},
      {&redFirst, 0, {}, {}},
  };
  for (const Case& c : cases) {
    const ViewBitmaps view =
        DrawNamedView(*c.table, c.count, kChartSize, kGreyLineWidth, kGreyLineHeight);
    EXPECT_TRUE(SamePixels(view.chart, ExpectedChart(c.chart))) << "count " << c.count;
    EXPECT_TRUE(SamePixels(view.greyLine, ExpectedGreyLine(c.greys))) << "count " << c.count;
  }
}
