#include "chart/wheel.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/color.h"

namespace {

// --- The six sectors of the hue circle --------------------------------------------------
// Which of the values v, p, q, t each colour channel takes in each 60-degree sector, as a
// table shared by the single-pixel conversion and the wheel.

constexpr int kSectorDegrees = 60;
constexpr int kSectors = 6;
constexpr int kSectorScale = kMaxChannel * kSectorDegrees;  // 15300, divides v·s·f

// p = v − v·s/255 is the floor of a sector; q falls and t rises as the hue moves through it.
enum Ramp : std::uint8_t { kV, kQ, kT, kP, kZero, kRampCount };

struct SectorRoles {
  Ramp red, green, blue;
};

// Sector 6 stands for every hue outside 0..359: black.
constexpr SectorRoles kSectorRoles[kSectors + 1] = {
    {kV, kT, kP},           // 0: red to yellow
    {kQ, kV, kP},           // 1: yellow to green
    {kP, kV, kT},           // 2: green to cyan
    {kP, kQ, kV},           // 3: cyan to blue
    {kT, kP, kV},           // 4: blue to magenta
    {kV, kP, kQ},           // 5: magenta to red
    {kZero, kZero, kZero},  // outside
};

constexpr const SectorRoles& RolesOfSector(int sector) {
  return kSectorRoles[sector >= 0 && sector < kSectors ? sector : kSectors];
}

// The rim reaches v = 256; clamp so the channel fits a byte.
constexpr std::uint8_t ChannelByte(int channel) {
  return static_cast<std::uint8_t>(channel < 0 ? 0 : channel > kMaxChannel ? kMaxChannel : channel);
}

// --- Saturation and value by distance ----------------------------------------------------
// They depend only on a pixel's squared distance from the centre, so they are worked out
// once per distance instead of once per pixel.

struct WheelRadii {
  std::array<std::uint8_t, kWheelRadiusSquared + 1> s;
  std::array<std::uint16_t, kWheelRadiusSquared + 1> v;  // 256 at the rim
};

const WheelRadii& RadiiTable() {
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

// --- Whole-degree directions without an arc tangent per pixel ----------------------------
// By the disc's symmetry every pixel's hue follows from the angle of (|dx|, |dy|) above the
// horizontal axis. Along one row of a quarter that angle only falls as the column moves
// outwards, so the rounded degree can be tracked by comparing against the half-degree
// boundaries it crosses.

constexpr int kQuarterDegrees = 90;  // elevations run from 0 to 90

// tan((k + 0.5)°) for k = 0..89: the slopes at which the rounded degree steps from k to k + 1.
const std::array<double, kQuarterDegrees>& HalfDegreeSlopes() {
  static const std::array<double, kQuarterDegrees> slopes = [] {
    std::array<double, kQuarterDegrees> t{};
    for (int k = 0; k < kQuarterDegrees; ++k) t[k] = std::tan((k + 0.5) * std::numbers::pi / 180);
    return t;
  }();
  return slopes;
}

// For the points (u, w) with u = 0..last and a fixed w ≥ 0, fills elevations[u] with
// atan2(w, u) in degrees rounded to the nearest whole degree (0 to 90). (0, 0) gets 0.
//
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

// --- Four pixels from one ------------------------------------------------------------------
// The wheel is computed a quarter at a time: each pixel (u, w) of the upper-right quarter
// stands for up to four pixels, (±u, ±w) about the centre. All four share v and s, and their
// hues, e, 180 − e, 180 + e and 360 − e for the quarter pixel's rounded elevation e, sit at
// f or 60 − f within their sectors (f = e mod 60). So they share p and the two ramps
//   q(f) = v − v·s·f / 15300   and   t(f) = v − v·s·(60 − f) / 15300,
// where an image at 60 − f takes q(f) for its t and t(f) for its q. kMirrorRoles says, per
// elevation and image, which of v, q(f), t(f), p feeds each channel.

enum WheelImage { kUpperRight, kUpperLeft, kLowerRight, kLowerLeft, kWheelImages };

constexpr int kHalfTurnDegrees = 180;

// Hue of each image for elevation e, counter-clockwise from the right; 0 is written as 360.
constexpr int ImageHue(int e, WheelImage image) {
  switch (image) {
    case kUpperRight:
      return e == 0 ? kFullTurnDegrees : e;
    case kUpperLeft:
      return kHalfTurnDegrees - e;
    case kLowerRight:
      return kFullTurnDegrees - e;
    default:
      return kHalfTurnDegrees + e;
  }
}

using ImageRoles = std::array<SectorRoles, kWheelImages>;

constexpr std::array<ImageRoles, kQuarterDegrees + 1> MakeMirrorRoles() {
  std::array<ImageRoles, kQuarterDegrees + 1> table{};
  for (int e = 0; e <= kQuarterDegrees; ++e) {
    for (int image = 0; image < kWheelImages; ++image) {
      const int hue = ImageHue(e, WheelImage(image)) % kFullTurnDegrees;
      SectorRoles roles = RolesOfSector(hue / kSectorDegrees);
      if (hue % kSectorDegrees != e % kSectorDegrees) {
        const auto swap = [](Ramp r) { return r == kQ ? kT : r == kT ? kQ : r; };
        roles = {swap(roles.red), swap(roles.green), swap(roles.blue)};
      }
      table[e][image] = roles;
    }
  }
  return table;
}

constexpr auto kMirrorRoles = MakeMirrorRoles();

// --- Writing the pixels --------------------------------------------------------------------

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
  WritePixelBytes(row + kBytesPerPixel * x, ramps[roles.red], ramps[roles.green],
                  ramps[roles.blue]);
}

}  // namespace

void HSVToRGB(int hue, int s, int v, std::uint8_t* pixel) {
  int ramps[kRampCount] = {};
  ramps[kV] = v;
  SectorRoles roles{kV, kV, kV};  // no saturation: grey of level v, whatever the hue
  if (s != 0) {
    if (hue == kFullTurnDegrees) hue = 0;
    const int f = hue % kSectorDegrees;
    ramps[kP] = v - v * s / kMaxChannel;
    ramps[kQ] = v - v * s * f / kSectorScale;
    ramps[kT] = v - v * s * (kSectorDegrees - f) / kSectorScale;
    ramps[kZero] = 0;
    roles = RolesOfSector(hue / kSectorDegrees);
  }
  WritePixelBytes(pixel, ChannelByte(ramps[roles.red]), ChannelByte(ramps[roles.green]),
                  ChannelByte(ramps[roles.blue]));
}

// Rounding goes half to even (std::nearbyint, not std::round): at d2 = 16384 the saturation
// is exactly 127.5 and becomes 128.
int WheelSaturation(int d2) {
  constexpr double kFullSaturation = kMaxChannel;  // reached at the rim, distance kWheelRadius
  return static_cast<int>(std::nearbyint(std::sqrt(double(d2)) * kFullSaturation / kWheelRadius));
}

int WheelValue(int d2) {
  return static_cast<int>(std::nearbyint(std::sqrt(double(d2))));
}

// Sizes other than the chart's keep the same layout: the disc stays around (336, 336) with
// radius 256, positions outside the bitmap are skipped and anything beyond stays white.
//
// Rather than a square root and an arc tangent per pixel, each row of the upper-right quarter
// gets its rounded directions from QuarterRowElevations and its s and v from tables by
// squared distance, and each quarter pixel is written to its four mirror images (see
// kMirrorRoles). The result equals MakeWheelBitmapReference pixel for pixel.
TBitmap MakeWheelBitmap(int size) {
  TBitmap wheel = BlankBitmap(size, size, clWhite);
  const WheelRadii& radii = RadiiTable();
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
