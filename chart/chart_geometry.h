#pragma once
// Where things sit on the chart and the grey line, in pixels, and the blank bitmaps every view
// starts from.

#include "platform/core/bitmap.h"
#include "platform/core/color.h"

constexpr int kChartSize = 674;      // the chart is square
constexpr int kChartCentre = 336;    // centre (336, 336)
constexpr int kWheelRadius = 256;    // the disc includes dx² + dy² = 256²
constexpr int kGreyLineWidth = 514;  // grey level v owns columns 2v + 2 and 2v + 3
constexpr int kGreyLineHeight = 4;

constexpr int kGreyLevels = 256;    // levels 0 (black) to 255 (white)
constexpr int kGreyLevelWidth = 2;  // columns per level

// The first of the two columns of grey level v: columns 0 and 1 stay background.
constexpr int GreyLevelColumn(int v) {
  return kGreyLevelWidth * v + 2;
}

// What one view of the chart draws: the chart itself and the grey line above it.
struct ViewBitmaps {
  TBitmap chart;     // white background
  TBitmap greyLine;  // Cream background
};

// A width × height bitmap whose clip rectangle is filled in `background`.
TBitmap BlankBitmap(int width, int height, TColor background);
