#pragma once
// Whole-degree directions of the wheel's pixels without an arc tangent per pixel.
//
// By the disc's symmetry every pixel's hue follows from the angle of (|dx|, |dy|) above the
// horizontal axis. Along one row of a quarter that angle only falls as the column moves
// outwards, so the rounded degree can be tracked by comparing against the half-degree
// boundaries it crosses.

#include <cstdint>

constexpr int kQuarterDegrees = 90;  // elevations run from 0 to 90

// For the points (u, w) with u = 0..last and a fixed w ≥ 0, fills elevations[u] with
// atan2(w, u) in degrees rounded to the nearest whole degree (0 to 90). (0, 0) gets 0.
void QuarterRowElevations(int w, int last, std::uint8_t* elevations);
