#include "chart/palette_views.h"

#include <algorithm>

#include "chart/blank_bitmap.h"
#include "chart/grey_line.h"
#include "chart/marker_placement.h"
#include "measures/color_measures.h"

namespace {

constexpr int kWebSteps = 5;  // channel steps 0..5 of the web-safe palette
constexpr int kWebStepSize = 51;

// The 12-pixel marker, a 4 × 4 square without its corners, as four end-exclusive lines.
void DrawMarker(TBitmap& bitmap, TColor colour, int x, int y) {
  TCanvas canvas(bitmap);
  canvas.SetPenColor(colour);
  canvas.MoveTo(x + 1, y);
  canvas.LineTo(x + 3, y);
  canvas.MoveTo(x, y + 1);
  canvas.LineTo(x + 4, y + 1);
  canvas.MoveTo(x, y + 2);
  canvas.LineTo(x + 4, y + 2);
  canvas.MoveTo(x + 1, y + 3);
  canvas.LineTo(x + 3, y + 3);
}

ViewBitmaps BlankViews(int chartSize, int greyWidth, int greyHeight) {
  return {BlankBitmap(chartSize, chartSize, clWhite), BlankBitmap(greyWidth, greyHeight, Cream)};
}

}  // namespace

void PlotColor(TBitmap& chart, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
  float H = 0;
  std::int32_t S = 0, I = 0;
  RGBToHSI(R, G, B, H, S, I);
  const MarkerCorner corner = ColorMarkerCorner(H, I);
  // Only a marker whose corner is on the chart is drawn; one partly outside is clipped.
  if (!chart.Contains(corner.x, corner.y)) return;
  DrawMarker(chart, RGB(R, G, B), corner.x, corner.y);
}

void PlotGrey(TBitmap& greyLine, std::uint8_t v) {
  // One column left of the level's own two, so its middle columns are the level's.
  DrawMarker(greyLine, RGB(v, v, v), GreyLevelColumn(v) - 1, 0);
}

// Red outermost, each channel from its top step down: the first marker is the grey 255,
// the last the grey 0, and a later marker covers an earlier one.
ViewBitmaps DrawNetscapeView(int chartSize, int greyWidth, int greyHeight) {
  ViewBitmaps view = BlankViews(chartSize, greyWidth, greyHeight);
  for (int r = kWebSteps; r >= 0; --r) {
    for (int g = kWebSteps; g >= 0; --g) {
      for (int b = kWebSteps; b >= 0; --b) {
        const auto R = static_cast<std::uint8_t>(kWebStepSize * r);
        const auto G = static_cast<std::uint8_t>(kWebStepSize * g);
        const auto B = static_cast<std::uint8_t>(kWebStepSize * b);
        if (r == g && g == b) {
          PlotGrey(view.greyLine, G);
        } else {
          PlotColor(view.chart, R, G, B);
        }
      }
    }
  }
  return view;
}

ViewBitmaps DrawNamedView(const ColorTableArray& table, std::int32_t count, int chartSize,
                          int greyWidth, int greyHeight) {
  ViewBitmaps view = BlankViews(chartSize, greyWidth, greyHeight);
  // The table never holds more than its slots; a larger count must not read past them.
  const int last = std::clamp<int>(count, 0, kMaxColorCount);
  for (int slot = 1; slot <= last; ++slot) {
    const TColor colour = table[slot].Color;
    if (table[slot].Chroma > 0) {
      PlotColor(view.chart, GetRValue(colour), GetGValue(colour), GetBValue(colour));
    } else {
      PlotGrey(view.greyLine, GetGValue(colour));
    }
  }
  return view;
}
