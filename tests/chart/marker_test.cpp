#include "chart/marker.h"

#include <gtest/gtest.h>

#include <utility>

#include "bitmap_checks.h"

struct PlacementCase {
  float H;
  std::int32_t I;
  int x, y;
  const char* what;
};

TEST(MarkerPlacement, HueIsTheDirectionAndIntensityTheDistance) {
  const PlacementCase cases[] = {
      {90, 100, 336, 236, "hue 90 above the centre"},
      {180, 100, 236, 336, "hue 180 left"},
      {270, 100, 336, 436, "hue 270 below"},
      {0.25f, 339, 672, 335, "339 to the right is cut back to 336"},
      {180.25f, 339, 0, 337, "339 to the left is cut back to -336"},
      {90, 339, 336, 0, "upwards cut back"},
      {270, 339, 336, 672, "downwards cut back"},
      // 253 × cos 240° is -126.5 exactly, but its double is a hair beyond: -127.
      {240, 253, 209, 555, "double precision decides a half away from zero"},
      // 253 × cos 120° in double lies a hair inside -126.5: -126.
      {120, 253, 210, 117, "double precision decides a half towards zero"},
      // 181 × sin 210° (slategray) in double lies a hair beyond -90.5: -91, not the even -90.
      {210, 181, 179, 427, "double precision decides a half away from the even neighbour"},
      // 3 × sin 30° in double lies a hair inside 1.5: 1, not the even 2.
      {30, 3, 339, 335, "double precision decides a half towards the odd neighbour"},
  };
  for (const PlacementCase& c : cases) {
    const MarkerCorner corner = ColorMarkerCorner(c.H, c.I);
    EXPECT_EQ(corner.x, c.x) << c.what;
    EXPECT_EQ(corner.y, c.y) << c.what;
  }
}

TEST(PlotColor, PlacesTheMarkerByHueAndIntensity) {
  const Placed cases[] = {
      {591, 337, RGB(255, 0, 0)},      // H 359.76: just below the axis to the right
      {208, 557, RGB(0, 0, 255)},      // H 240, I 255
      {272, 225, RGB(0, 128, 0)},      // H 120, I 128
      {81, 335, RGB(0, 255, 255)},     // H 179.76: just above the axis to the left
      {209, 555, RGB(0, 0, 253)},      // 253 × cos 240° in double: -127
      {210, 117, RGB(0, 253, 0)},      // 253 × cos 120° in double: -126
      {179, 427, RGB(112, 128, 144)},  // slategray: 181 × sin 210° in double: -91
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
      // the right edge moving in
      {595, kChartSize, 12},
      {594, kChartSize, 10},
      {593, kChartSize, 6},
      {592, kChartSize, 2},
      {591, kChartSize, 0},
      // the bottom edge moving up
      {kChartSize, 341, 12},
      {kChartSize, 340, 10},
      {kChartSize, 339, 6},
      {kChartSize, 338, 2},
      {kChartSize, 337, 0},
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
