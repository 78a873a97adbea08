#include "chart/wheel.h"

#include <array>
#include <cmath>

#include "chart/blank_bitmap.h"
#include "chart/chart_geometry.h"
#include "chart/grey_line.h"
#include "chart/hsv_sectors.h"
#include "chart/wheel_angles.h"
#include "chart/wheel_mirrors.h"
#include "chart/wheel_radii.h"

namespace {

constexpr int kBytesPerPixel = 3;
constexpr int kBlueByte = 0, kGreenByte = 1, kRedByte = 2;

// Largest u with u² ≤ n, for 0 ≤ n ≤ 65536.
int IntegerSqrt(int n) {
  int root = static_cast<int>(std::sqrt(double(n)));
  while (root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

std::uint8_t* RowOrNull(TBitmap& bitmap, int y) {
  return y >= 0 && y < bitmap.Height() ? bitmap.ScanLine(y) : nullptr;
}

// Columns are never negative: the disc keeps 80 columns clear of the left edge.
void PutPixel(std::uint8_t* row, int x, int width, const std::uint8_t* ramps, SectorRoles roles) {
  if (row == nullptr || x >= width) return;
  std::uint8_t* pixel = row + kBytesPerPixel * x;
  pixel[kBlueByte] = ramps[roles.blue];
  pixel[kGreenByte] = ramps[roles.green];
  pixel[kRedByte] = ramps[roles.red];
}

}  // namespace

// Sizes other than the chart's keep the same layout: the disc stays around (336, 336) with
// radius 256, positions outside the bitmap are skipped and anything beyond stays white.
//
// Rather than a square root and an arc tangent per pixel, each row of the upper-right quarter
// gets its rounded directions from QuarterRowElevations and its s and v from tables by
// squared distance, and each quarter pixel is written to its four mirror images (see
// wheel_mirrors.h). The result equals MakeWheelBitmapReference pixel for pixel.
TBitmap MakeWheelBitmap(int size) {
  TBitmap wheel = BlankBitmap(size, size, clWhite);
  const WheelRadii& radii = WheelRadii::Table();
  std::array<std::uint8_t, kWheelRadius + 1> elevations;
  const int c = kChartCentre;
  const int width = wheel.Width();
  for (int w = 0; w <= kWheelRadius; ++w) {
    const int last = IntegerSqrt(kWheelRadiusSquared - w * w);
    QuarterRowElevations(w, last, elevations.data());
    std::uint8_t* upper = RowOrNull(wheel, c - w);
    // The centre row and column belong to the upper and the right images only, so that
    // every pixel is written once.
    std::uint8_t* lower = w > 0 ? RowOrNull(wheel, c + w) : nullptr;
    for (int u = 0; u <= last; ++u) {
      const int d2 = u * u + w * w;
      const int v = radii.v[d2];
      const int vs = v * radii.s[d2];
      const int e = elevations[u];
      const int f = e % kSectorDegrees;
      // Clamped once here rather than per channel of each image.
      std::uint8_t ramps[kRampCount];
      ramps[kV] = ChannelByte(v);
      ramps[kQ] = ChannelByte(v - vs * f / kSectorScale);
      ramps[kT] = ChannelByte(v - vs * (kSectorDegrees - f) / kSectorScale);
      ramps[kP] = ChannelByte(v - vs / kMaxChannel);
      ramps[kZero] = 0;
      const ImageRoles& roles = kMirrorRoles[e];
      PutPixel(upper, c + u, width, ramps, roles[kUpperRight]);
      PutPixel(lower, c + u, width, ramps, roles[kLowerRight]);
      if (u > 0) {
        PutPixel(upper, c - u, width, ramps, roles[kUpperLeft]);
        PutPixel(lower, c - u, width, ramps, roles[kLowerLeft]);
      }
    }
  }
  return wheel;
}

ViewBitmaps DrawWheelView(int chartSize, int greyWidth, int greyHeight) {
  ViewBitmaps view{MakeWheelBitmap(chartSize), BlankBitmap(greyWidth, greyHeight, Cream)};
  TCanvas canvas(view.greyLine);
  for (int level = 0; level < kGreyLevels; ++level) {
    const auto byte = static_cast<std::uint8_t>(level);
    canvas.SetPenColor(RGB(byte, byte, byte));
    const int first = GreyLevelColumn(level);
    for (int row = 0; row < kGreyLineHeight; ++row) {
      canvas.MoveTo(first, row);
      canvas.LineTo(first + kGreyLevelWidth, row);
    }
  }
  return view;
}
