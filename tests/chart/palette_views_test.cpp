#include "chart/palette_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "bitmap_checks.h"
#include "chart/chart_geometry.h"
#include "chart/marker_placement.h"
#include "measures/color_measures.h"

namespace {

struct Placed {
  int x, y;
  TColor colour;
};

// Where a colour's marker goes, from its measures.
MarkerCorner CornerOf(TColor colour) {
  float H = 0;
  std::int32_t S = 0, I = 0;
  RGBToHSI(GetRValue(colour), GetGValue(colour), GetBValue(colour), H, S, I);
  return ColorMarkerCorner(H, I);
}

TBitmap ExpectedChart(const std::vector<Placed>& markers) {
  TBitmap chart = Filled(kChartSize, kChartSize, clWhite);
  for (const Placed& m : markers) PaintMarker(chart, m.x, m.y, m.colour);
  return chart;
}

TBitmap ExpectedGreyLine(const std::vector<int>& levels) {
  TBitmap line = Filled(kGreyLineWidth, kGreyLineHeight, Cream);
  for (int v : levels) PaintMarker(line, 2 * v + 1, 0, RGB(v, v, v));
  return line;
}

ColorDef Entry(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const int chroma = std::max({r, g, b}) - std::min({r, g, b});
  return {"colour", RGB(r, g, b), static_cast<std::uint8_t>(chroma)};
}

}  // namespace

TEST(PlotColor, PlacesTheMarkerByHueAndIntensity) {
  const Placed cases[] = {
      {591, 337, RGB(255, 0, 0)},      // H 359.76: just below the axis to the right
      {208, 557, RGB(0, 0, 255)},      // H 240, I 255
      {272, 225, RGB(0, 128, 0)},      // H 120, I 128
      {81, 335, RGB(0, 255, 255)},     // H 179.76: just above the axis to the left
      {209, 555, RGB(0, 0, 253)},      // 253 × cos 240° in double: -127
      {210, 117, RGB(0, 253, 0)},      // 253 × cos 120° in double: -126
      {336, 672, RGB(251, 247, 255)},  // H 270, I 337: cut back to 336 below
      {336, 0, RGB(251, 255, 247)},    // H 90, I 337: cut back to 336 above, still drawn
  };
  for (const Placed& c : cases) {
    TBitmap chart = Filled(kChartSize, kChartSize, clWhite);
    PlotColor(chart, GetRValue(c.colour), GetGValue(c.colour), GetBValue(c.colour));
    EXPECT_TRUE(SamePixels(chart, ExpectedChart({c}))) << std::hex << c.colour;
  }
}

TEST(PlotColor, MarkerClipsAtRightAndBottomEdges) {
  // Red's corner is (591, 337); shrinking the chart moves the edges across its marker.
  struct Case {
    int width, height, drawn;
  };
  const Case cases[] = {
      {595, 674, 12}, {594, 674, 10}, {593, 674, 6}, {592, 674, 2}, {591, 674, 0},
      {674, 341, 12}, {674, 340, 10}, {674, 339, 6}, {674, 338, 2}, {674, 337, 0},
  };
  for (const Case& c : cases) {
    const TBitmap blank = Filled(c.width, c.height, clWhite);
    TBitmap chart = blank;
    PlotColor(chart, 255, 0, 0);
    TBitmap expected = blank;
    PaintMarker(expected, 591, 337, RGB(255, 0, 0));
    EXPECT_TRUE(SamePixels(chart, expected)) << c.width << " x " << c.height;
    EXPECT_EQ(CountDifferentPixels(chart, blank), c.drawn) << c.width << " x " << c.height;
  }
}

TEST(PlotGrey, MarkerAtBothEndsOfTheGreyLine) {
  struct Case {
    std::uint8_t level;
    int drawn;
  };
  // Level 0 leaves column 0 Cream; level 255 would reach column 514, past the line's end.
  for (const Case c : {Case{0, 12}, Case{100, 12}, Case{255, 10}}) {
    const TBitmap blank = Filled(kGreyLineWidth, kGreyLineHeight, Cream);
    TBitmap line = blank;
    PlotGrey(line, c.level);
    EXPECT_TRUE(SamePixels(line, ExpectedGreyLine({c.level}))) << int{c.level};
    EXPECT_EQ(CountDifferentPixels(line, blank), c.drawn) << int{c.level};
  }
  TBitmap line = Filled(kGreyLineWidth, kGreyLineHeight, Cream);
  PlotGrey(line, 0);
  for (int row = 0; row < kGreyLineHeight; ++row) EXPECT_EQ(line.Pixel(0, row), Cream);
}

TEST(PlotGrey, LaterMarkerCoversTheOverlap) {
  // Levels 10 and 11 share columns 23 and 24 on rows 1 and 2.
  for (auto [first, second] : {std::pair<std::uint8_t, std::uint8_t>{10, 11}, {11, 10}}) {
    TBitmap line = Filled(kGreyLineWidth, kGreyLineHeight, Cream);
    PlotGrey(line, first);
    PlotGrey(line, second);
    for (int row : {1, 2}) {
      EXPECT_EQ(line.Pixel(22, row), RGB(10, 10, 10));
      EXPECT_EQ(line.Pixel(23, row), RGB(second, second, second));
      EXPECT_EQ(line.Pixel(24, row), RGB(second, second, second));
      EXPECT_EQ(line.Pixel(25, row), RGB(11, 11, 11));
    }
  }
}

TEST(NetscapeView, DrawsEveryColourOverTheEarlierOnes) {
  // The view goes through the palette from (255, 255, 255) down to (0, 0, 0).
  std::vector<TColor> palette;
  for (int r = 0; r <= 255; r += 51)
    for (int g = 0; g <= 255; g += 51)
      for (int b = 0; b <= 255; b += 51) palette.push_back(RGB(r, g, b));
  const auto descending = [](TColor a, TColor b) {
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
  std::swap(redLast[1], redLast[3]);

  struct Case {
    const ColorTableArray* table;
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
