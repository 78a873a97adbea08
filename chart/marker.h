#pragma once
// A colour's marker: its shape, where it goes, and drawing it.
//
// Every colour shows as a 12-pixel marker in that very colour: a 4 × 4 square without its
// corner pixels, clipped where it runs off the bitmap. A chromatic colour's marker goes on the
// chart by its hue H as a direction about the centre, counter-clockwise from the right like
// the wheel, at the distance of its intensity I; a grey's goes on the grey line by its level.

#include <cstdint>

#include "chart/chart_geometry.h"
#include "platform/core/bitmap.h"

// A marker's offset from the centre reaches at most the centre's distance from the chart's
// left and top edges; farther offsets are cut back, keeping their side.
constexpr int kMaxMarkerOffset = kChartCentre;

struct MarkerCorner {
  int x;
  int y;
};

// Top-left corner of the marker for hue H (degrees) and intensity I.
MarkerCorner ColorMarkerCorner(float H, std::int32_t I);

// Colour marker of RGB(R, G, B) on the chart bitmap, placed by its hue H and intensity I.
void PlotColor(TBitmap& chart, std::uint8_t R, std::uint8_t G, std::uint8_t B);
// Grey marker of level v on the grey-line bitmap.
void PlotGrey(TBitmap& greyLine, std::uint8_t v);
