#include "chart/wheel_reference.h"

#include <cmath>
#include <numbers>

#include "chart/chart_geometry.h"
#include "chart/wheel.h"

namespace {

constexpr int kHueOffset = 90;  // turns the arc tangent's zero, straight down, to the right

}  // namespace

int WheelHue(int dx, int dy) {
  // dx takes the place of the usual vertical argument, so the angle is measured from the
  // downward axis; adding 180 and then 90 degrees brings 0 to the right, counter-clockwise.
  const double a = std::atan2(double(dx), double(dy));
  const int deg = static_cast<int>(std::nearbyint((a / std::numbers::pi + 1) * 180));
  int hue = deg + kHueOffset;
  while (hue > kFullTurnDegrees) hue -= kFullTurnDegrees;
  return hue;
}

TBitmap MakeWheelBitmapReference(int size) {
  TBitmap wheel = BlankBitmap(size, size, clWhite);
  for (int y = 0; y < kChartSize; ++y) {
    for (int x = 0; x < kChartSize; ++x) {
      if (!wheel.Contains(x, y)) continue;
      const int dx = x - kChartCentre;
      const int dy = y - kChartCentre;
      const int d2 = dx * dx + dy * dy;
      if (d2 > kWheelRadiusSquared) continue;
      HSVToRGB(WheelHue(dx, dy), WheelSaturation(d2), WheelValue(d2),
               wheel.ScanLine(y) + kBytesPerPixel * x);
    }
  }
  return wheel;
}
