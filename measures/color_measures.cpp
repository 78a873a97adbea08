#include "measures/color_measures.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/color.h"
#include "platform/core/float_store.h"

// Every intermediate that the hue formulas keep as a 32-bit float goes through StoreFloat;
// the arithmetic between two stores is done in double, where it is exact. Those roundings
// decide the whole-degree hue of some colours ((0, 1, 24) gives 238, not 237; (24, 17, 0)
// gives 43, where an x87 that skips the store of bc - gc gives 42), so they must happen
// exactly where they are and nowhere else. The library is built with -ffp-contract=off so
// that no fused multiply-add skips one.

namespace {

constexpr double kDegreesPerSector = 60;
constexpr double kFullCircle = 360;
constexpr double kGreenSectorStart = 2;  // in sectors of 60 degrees
constexpr double kBlueSectorStart = 4;
constexpr double kGreenHueStart = 120;  // in degrees
constexpr double kBlueHueStart = 240;
constexpr int kDoubleMaxChannel = 2 * kMaxChannel;
constexpr int kLightIntensity = 128;     // from here on S is taken against white
constexpr int kIntensityShareOfMin = 3;  // a third of the smallest channel adds to I

// Half to even under the default rounding mode, unlike std::round.
double RoundHalfEven(double value) {
  return std::nearbyint(value);
}

// How far each channel lies below the largest, as a share of the channel spread.
struct ChannelShares {
  float rc;
  float gc;
  float bc;
};

ChannelShares SharesBelowMax(int R, int G, int B, int mx, int d) {
  const double spread = d;
  return {StoreFloat((mx - R) / spread), StoreFloat((mx - G) / spread),
          StoreFloat((mx - B) / spread)};
}

}  // namespace

float HueOf(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
  const int mx = std::max({R, G, B});
  const int mn = std::min({R, G, B});
  if (mx == mn) return 0;
  const ChannelShares c = SharesBelowMax(R, G, B, mx, mx - mn);

  // The order of the tests decides ties for the maximum: red before green before blue.
  float h;
  if (R == mx) {
    h = StoreFloat(double{c.bc} - c.gc);
  } else if (G == mx) {
    h = StoreFloat(kGreenSectorStart + c.rc - c.bc);
  } else {
    h = StoreFloat(kBlueSectorStart + c.gc - c.rc);
  }
  h = StoreFloat(h * kDegreesPerSector);
  if (h < 0) h = StoreFloat(h + kFullCircle);
  // Rounded after the fold, so a hue just below 360 stays 360.
  return static_cast<float>(RoundHalfEven(h));
}

void RGBToHSI(std::uint8_t R, std::uint8_t G, std::uint8_t B, float& H, std::int32_t& S,
              std::int32_t& I) {
  // Nudge blue off green so that no colour, not even a grey, is measured without a hue
  // and no divisor below can be 0.
  int blue = B;
  if (G == B) blue = (B < kMaxChannel) ? B + 1 : kMaxChannel - 1;

  const int mx = std::max({int{R}, int{G}, blue});
  const int mn = std::min({int{R}, int{G}, blue});
  const int d = mx - mn;
  const int s = mx + mn;

  I = mx + mn / kIntensityShareOfMin;

  // The test is on I, not on s: light colours are measured against white.
  const int divisor = (I < kLightIntensity) ? s : kDoubleMaxChannel - s;
  S = static_cast<std::int32_t>(RoundHalfEven(double{kMaxChannel} * d / divisor));
  assert(S >= 1);

  const ChannelShares c = SharesBelowMax(R, G, blue, mx, d);
  if (R == mx) {
    H = StoreFloat((double{c.bc} - c.gc) * kDegreesPerSector);
  } else if (G == mx) {
    H = StoreFloat((double{c.rc} - c.bc) * kDegreesPerSector + kGreenHueStart);
  } else {
    H = StoreFloat((double{c.gc} - c.rc) * kDegreesPerSector + kBlueHueStart);
  }
  if (H < 0) H = StoreFloat(H + kFullCircle);
}
