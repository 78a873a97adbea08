#pragma once
// Helpers for checking chart bitmaps pixel by pixel.

#include <gtest/gtest.h>

#include <vector>

#include "chart/chart_geometry.h"
#include "platform/core/bitmap.h"

// The first position where two bitmaps differ, for a readable failure.
inline ::testing::AssertionResult SamePixels(const TBitmap& actual, const TBitmap& expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
    return ::testing::AssertionFailure() << "sizes differ";
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      if (actual.Pixel(x, y) != expected.Pixel(x, y))
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << std::hex << actual.Pixel(x, y)
               << ", expected " << expected.Pixel(x, y);
  return ::testing::AssertionSuccess();
}

// A width × height bitmap of one colour, set pixel by pixel.
inline TBitmap Filled(int width, int height, TColor colour) {
  TBitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.SetPixel(x, y, colour);
  return bitmap;
}

// The marker: a 4 × 4 square without its corner pixels.
inline constexpr const char* kMarkerShape[4] = {".##.", "####", "####", ".##."};

// Paints the marker with top-left corner (x, y) pixel by pixel, as far as it lies inside.
inline void PaintMarker(TBitmap& bitmap, int x, int y, TColor colour) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      if (kMarkerShape[row][column] == '#') bitmap.SetPixel(x + column, y + row, colour);
}

inline int CountDifferentPixels(const TBitmap& a, const TBitmap& b) {
  int count = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) count += a.Pixel(x, y) != b.Pixel(x, y);
  return count;
}

// A marker expected at top-left corner (x, y).
struct Placed {
  int x, y;
  TColor colour;
};

// A white chart holding the markers, painted in order.
inline TBitmap ExpectedChart(const std::vector<Placed>& markers) {
  TBitmap chart = Filled(kChartSize, kChartSize, clWhite);
  for (const Placed& m : markers) PaintMarker(chart, m.x, m.y, m.colour);
  return chart;
}

// A Cream grey line holding the markers of the grey levels, painted in order.
inline TBitmap ExpectedGreyLine(const std::vector<int>& levels) {
  TBitmap line = Filled(kGreyLineWidth, kGreyLineHeight, Cream);
  for (int v : levels) PaintMarker(line, 2 * v + 1, 0, RGB(v, v, v));
  return line;
}
