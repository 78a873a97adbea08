#include "chart/wheel_angles.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// tan((k + 0.5)°) for k = 0..89: the slopes at which the rounded degree steps from k to k + 1.
const std::array<double, kQuarterDegrees>& HalfDegreeSlopes() {
  static const std::array<double, kQuarterDegrees> slopes = [] {
    std::array<double, kQuarterDegrees> t{};
    for (int k = 0; k < kQuarterDegrees; ++k) t[k] = std::tan((k + 0.5) * std::numbers::pi / 180);
    return t;
  }();
  return slopes;
}

}  // namespace

// (u, w) lies above the boundary at k + 0.5 degrees exactly when w > u × tan((k + 0.5)°).
// No wheel pixel lies within 0.000005° of such a boundary, far more than the error of one
// double product, so this agrees with rounding atan2 in double precision (the wheel tests
// compare every pixel).
void QuarterRowElevations(int w, int last, std::uint8_t* elevations) {
  if (last < 0) return;
  const auto& slopes = HalfDegreeSlopes();
  int degree = w > 0 ? kQuarterDegrees : 0;  // straight up, or along the axis
  elevations[0] = static_cast<std::uint8_t>(degree);
  for (int u = 1; u <= last; ++u) {
    while (degree > 0 && u * slopes[degree - 1] >= w) --degree;
    elevations[u] = static_cast<std::uint8_t>(degree);
  }
}
