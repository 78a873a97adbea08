#pragma once
// Where a chromatic colour's marker goes on the chart: by its hue H as a direction about the
// centre, counter-clockwise from the right like the wheel, at the distance of its intensity I.

#include <cstdint>

constexpr int kMaxMarkerOffset = 336;  // farther offsets are cut back, keeping their side

struct MarkerCorner {
  int x;
  int y;
};

// Top-left corner of the marker for hue H (degrees) and intensity I.
MarkerCorner ColorMarkerCorner(float H, std::int32_t I);
