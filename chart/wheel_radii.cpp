#include "chart/wheel_radii.h"

#include <cmath>

namespace {

constexpr double kFullSaturation = 255;  // reached at the rim, distance kWheelRadius

}  // namespace

// Rounding goes half to even (std::nearbyint, not std::round): at d2 = 16384 the saturation
// is exactly 127.5 and becomes 128.
int WheelSaturation(int d2) {
  return static_cast<int>(std::nearbyint(std::sqrt(double(d2)) * kFullSaturation / kWheelRadius));
}

int WheelValue(int d2) {
  return static_cast<int>(std::nearbyint(std::sqrt(double(d2))));
}

const WheelRadii& WheelRadii::Table() {
  static const WheelRadii table = [] {
    WheelRadii t{};
    for (int d2 = 0; d2 <= kWheelRadiusSquared; ++d2) {
      t.s[d2] = static_cast<std::uint8_t>(WheelSaturation(d2));
      t.v[d2] = static_cast<std::uint16_t>(WheelValue(d2));
    }
    return t;
  }();
  return table;
}
