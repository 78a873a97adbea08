#include "chart/marker.h"

#include <cmath>
#include <numbers>

#include "chart/chart_geometry.h"
#include "measures/color_measures.h"
#include "platform/core/float_store.h"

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

// Cosine and sine of the direction double(H) × π / 180, in double.
struct Direction {
  double cos;
  double sin;
};

// At these eight hues the cosine or the sine is ±1/2, so for an odd I the offset is a half in
// exact arithmetic, and the last bits of the double decide the pixel: (0, 0, 253) has H 240
// and I 253, and 253 × cos is a hair beyond -126.5, so -127. These are the direction's cosine
// and sine correctly rounded, as amd64's libm gives them; an x87 computes the direction in 80
// bits and lands a bit off at 210°. Every other colour's offset lies at least 2.6e-7 from a
// half, far beyond what any libm or unit gets wrong, so the library's cos and sin serve there.
struct HalfCosineHue {
  float hue;
  Direction direction;
};
constexpr HalfCosineHue kHalfCosineHues[] = {
    {30, {0x1.bb67ae8584cabp-1, 0x1.fffffffffffffp-2}},
    {60, {0x1.0000000000001p-1, 0x1.bb67ae8584caap-1}},
    {120, {-0x1.ffffffffffffcp-2, 0x1.bb67ae8584cabp-1}},
    {150, {-0x1.bb67ae8584cabp-1, 0x1.fffffffffffffp-2}},
    {210, {-0x1.bb67ae8584caap-1, -0x1.0000000000001p-1}},
    {240, {-0x1.0000000000004p-1, -0x1.bb67ae8584ca8p-1}},
    {300, {0x1.0000000000001p-1, -0x1.bb67ae8584caap-1}},
    {330, {0x1.bb67ae8584ca8p-1, -0x1.0000000000004p-1}},
};

Direction DirectionOf(float H) {
  for (const HalfCosineHue& half : kHalfCosineHues)
    if (H == half.hue) return half.direction;
  const double direction = double{H} * std::numbers::pi / 180;
  return {std::cos(direction), std::sin(direction)};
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
  const Direction direction = DirectionOf(H);
  // I × cos is exact in an x87's 80 bits; the store rounds it once, to the double amd64 rounds.
  const int ox = RoundedOffset(StoreDouble(I * direction.cos));
  const int oy = RoundedOffset(StoreDouble(I * direction.sin));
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
