#include "chart/marker_placement.h"

#include <cmath>
#include <numbers>

#include "chart/chart_geometry.h"

namespace {

// Half to even (std::nearbyint, not std::round): some colours land exactly on a half, and
// the rounding then decides their pixel.
int RoundedOffset(double exact) {
  const int offset = static_cast<int>(std::nearbyint(exact));
  if (offset > kMaxMarkerOffset) return kMaxMarkerOffset;
  if (offset < -kMaxMarkerOffset) return -kMaxMarkerOffset;
  return offset;
}

}  // namespace

MarkerCorner ColorMarkerCorner(float H, std::int32_t I) {
  const double direction = double{H} * std::numbers::pi / 180;
  const int ox = RoundedOffset(I * std::cos(direction));
  const int oy = RoundedOffset(I * std::sin(direction));
  // Rows grow downwards, so a positive vertical offset goes up.
  return {kChartCentre + ox, kChartCentre - oy};
}
