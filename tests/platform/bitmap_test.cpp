/*
 * Pins down how a bitmap lays out and bounds its pixels, and how a canvas paints into the bitmap
 * it was built on. Some tests read single pixels back; others make a second bitmap by a different
 * route and compare the two whole, so a stray pixel fails as surely as a missing one. The canvas
 * holds the brush and pen colours, which are therefore set before the fill or line that uses them.
 */
#include "platform/core/bitmap.h"

#include <gtest/gtest.h>

TEST(Bitmap, StoresPixelsAsBlueGreenRedFromTheTopRow) {
  TBitmap bitmap(3, 2);
  bitmap.SetPixel(1, 0, RGB(10, 20, 30));
  const std::uint8_t* row = bitmap.ScanLine(0);
  // At three bytes a pixel, x = 1 starts at byte 3.
  EXPECT_EQ(row[3], 30);
  EXPECT_EQ(row[4], 20);
  EXPECT_EQ(row[5], 10);
  EXPECT_EQ(bitmap.Pixel(1, 0), RGB(10, 20, 30));
  EXPECT_EQ(bitmap.Pixel(1, 1), clBlack);
}

TEST(Bitmap, ReadingOutsideGivesNoPixel) {
  // Column or row 4 is the first one past the edge, -1 the last one before it.
  const TBitmap bitmap(4, 4);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {100, 100}})
    EXPECT_EQ(bitmap.Pixel(x, y), kNoPixel) << x << "," << y;
}

TEST(Canvas, FillClipRectCoversTheWholeBitmap) {
  TBitmap bitmap(5, 3);
  TCanvas canvas(bitmap);
  canvas.SetBrushColor(Cream);
  canvas.FillClipRect();
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(bitmap.Pixel(x, y), Cream);
}

TEST(Bitmap, FilledAtConstructionAsTheBrushFillsIt) {
  // Zero and negative sizes belong here too: both ways of construction must accept them and still
  // compare equal.
  for (auto [width, height] : {std::pair{5, 3}, {1, 1}, {674, 2}, {0, 4}, {3, 0}, {-2, 3}}) {
    const TBitmap filled(width, height, RGB(10, 20, 30));
    TBitmap brushed(width, height);
    TCanvas canvas(brushed);
    canvas.SetBrushColor(RGB(10, 20, 30));
    canvas.FillClipRect();
    EXPECT_EQ(filled, brushed) << width << " x " << height;
  }
}

struct LineCase {
  int x0, y0, x1, y1;
  std::vector<std::pair<int, int>> drawn;
};

TEST(Canvas, LineStopsBeforeItsEndPointAndClipsAtEdges) {
  const std::vector<LineCase> cases = {
      {1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},  // horizontal: end (4,1) undrawn
      {4, 2, 1, 2, {{4, 2}, {3, 2}, {2, 2}}},  // right to left
      {0, 0, 0, 3, {{0, 0}, {0, 1}, {0, 2}}},  // vertical
      {2, 2, 2, 2, {}},                        // zero length draws nothing
      {-2, 0, 2, 0, {{0, 0}, {1, 0}}},         // starts left of the bitmap
      {3, 3, 7, 3, {{3, 3}, {4, 3}}},          // runs past the right edge (width 5)
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},  // diagonal
      {6, 1, 9, 1, {}},                        // wholly right of the bitmap
      {9, 2, -3, 2, {{4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}}},  // across it, right to left
      {1, 4, 3, 4, {}},                                         // on the row below the bitmap
      {1, -1, 3, -1, {}},                                       // on the row above it
  };
  for (const LineCase& c : cases) {
    TBitmap bitmap(5, 4);
    TCanvas canvas(bitmap);
    canvas.SetBrushColor(clWhite);
    canvas.FillClipRect();
    canvas.SetPenColor(RGB(1, 2, 3));
    canvas.MoveTo(c.x0, c.y0);
    canvas.LineTo(c.x1, c.y1);
    TBitmap expected(5, 4);
    TCanvas expectedCanvas(expected);
    expectedCanvas.SetBrushColor(clWhite);
    expectedCanvas.FillClipRect();
    // Set without the canvas, so the line drawing is not checked against itself; the order of the
    // listed pixels does not matter.
    for (auto [x, y] : c.drawn) expected.SetPixel(x, y, RGB(1, 2, 3));
    EXPECT_EQ(bitmap, expected) << "line " << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
  }
}
