#pragma once
// Where a test finds a colour's marker on the chart: the program's own placement of it.

#include <QPoint>
#include <cstdint>

#include "chart/marker.h"
#include "measures/color_measures.h"

// A pixel inside the marker of RGB(R, G, B), in chart pixels: the marker's corner pixels are
// left out, so one in from its top-left corner.
inline QPoint InsideMarker(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
  float H = 0;
  std::int32_t S = 0, I = 0;
  RGBToHSI(R, G, B, H, S, I);
  const MarkerCorner corner = ColorMarkerCorner(H, I);
  return {corner.x + 1, corner.y + 1};
}
