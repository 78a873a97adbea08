#include "readout/chart_angle.h"

#include <cmath>
#include <numbers>

#include "chart/chart_geometry.h"

int ChartAngleDegrees(int X, int Y) {
  const double radians = std::atan2(double(kChartCentre - Y), double(X - kChartCentre));
  float angle = static_cast<float>(radians * 180 / std::numbers::pi + 360);
  while (angle >= 360) angle = static_cast<float>(angle - 360.0);
  return static_cast<int>(std::nearbyint(angle));
}

std::string ChartAngleText(int X, int Y) {
  std::string text = std::to_string(ChartAngleDegrees(X, Y));
  text += kDegreeMark;
  return text;
}
