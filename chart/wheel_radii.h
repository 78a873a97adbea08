#pragma once
// Saturation and value of a wheel pixel depend only on its squared distance from the centre,
// so they are worked out once per distance instead of once per pixel.

#include <array>
#include <cstdint>

#include "chart/chart_geometry.h"

constexpr int kWheelRadiusSquared = kWheelRadius * kWheelRadius;

// s = Round(√d2 × 255 / 256) and v = Round(√d2), half to even, for d2 = 0..65536.
struct WheelRadii {
  std::array<std::uint8_t, kWheelRadiusSquared + 1> s;
  std::array<std::uint16_t, kWheelRadiusSquared + 1> v;  // 256 at the rim

  static const WheelRadii& Table();  // built on first use
};

// The plain formulas the table holds, also used by the reference wheel.
int WheelSaturation(int d2);
int WheelValue(int d2);
