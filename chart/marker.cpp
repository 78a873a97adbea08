#include "chart/marker.h"

#include <cmath>
#include <numbers>

#include "chart/chart_geometry.h"
#include "measures/color_measures.h"

namespace {

// The marker's shape, as four end-exclusive lines from its top-left corner (x, y).
void DrawMarker(TBitmap& bitmap, TColor colour, int x, int y) {
  TCanvas canvas(bitmap);
  canvas.SetPenColor(colour);
  canvas.MoveTo(x + 1, y);
  canvas.LineTo(x + 3, y);
  canvas.MoveTo(x, y + 1);
  canvas.LineTo(x + 4, y + 1);
  canvas.MoveTo(x, y + 2);
  canvas.LineTo(x + 4, y + 2);
  canvas.MoveTo(x + 1, y + 3);
  canvas.LineTo(x + 3, y + 3);
}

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

void PlotColor(TBitmap& chart, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
  float H = 0;
  std::int32_t S = 0, I = 0;
  RGBToHSI(R, G, B, H, S, I);
  const MarkerCorner corner = ColorMarkerCorner(H, I);
  // Only a marker whose corner is on the chart is drawn; one partly outside is clipped.
  if (!chart.Contains(corner.x, corner.y)) return;
  DrawMarker(chart, RGB(R, G, B), corner.x, corner.y);
}

void PlotGrey(TBitmap& greyLine, std::uint8_t v) {
  // One column left of the level's own two, so its middle columns are the level's.
  DrawMarker(greyLine, RGB(v, v, v), GreyLevelColumn(v) - 1, 0);
}
