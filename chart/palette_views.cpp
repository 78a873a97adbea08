#include "chart/palette_views.h"

#include <algorithm>

#include "chart/marker.h"

namespace {

constexpr int kWebSteps = 5;  // channel steps 0..5 of the web-safe palette
constexpr int kWebStepSize = 51;

ViewBitmaps BlankViews(int chartSize, int greyWidth, int greyHeight) {
  return {BlankBitmap(chartSize, chartSize, clWhite), BlankBitmap(greyWidth, greyHeight, Cream)};
}

}  // namespace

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
