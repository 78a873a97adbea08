#include "readout/chart_angle.h"

#include <cmath>
#include <numbers>

#include "chart/chart_geometry.h"
#include "platform/core/float_store.h"

int ChartAngleDegrees(int X, int Y) {
  const double radians = std::atan2(double(kChartCentre - Y), double(X - kChartCentre));
  // Held as a float, which decides the ties: (181, 134) is 127.5 exactly and shows 128. No
  // position of the window comes within 3e-13 (relative) of where the float would change, so
  // the last bits of atan2, whichever libm and unit give them, change no angle shown.
  float angle = StoreFloat(radians * 180 / std::numbers::pi + 360);
  while (angle >= 360) angle = StoreFloat(angle - 360.0);
  return static_cast<int>(std::nearbyint(angle));
}

std::string AngleText(int degrees) {
  std::string text = std::to_string(degrees);
  text += kDegreeMark;
  return text;
}

std::string ChartAngleText(int X, int Y) {
  return AngleText(ChartAngleDegrees(X, Y));
}
