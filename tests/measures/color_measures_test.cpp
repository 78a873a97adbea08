#include "measures/color_measures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct MeasureCase {
  std::uint8_t r, g, b;
  float h;
  float H;  // compared bit for bit: the nine-digit literal names exactly one float
  std::int32_t S, I;
};

// The rows decide where the 32-bit stores and the half-to-even rounding sit: the ties
// (1, 2, 3), (0, 0, 210) and (0, 1, 8), the store-sensitive (0, 1, 24) and (24, 17, 0) (an
// x87 that keeps bc - gc in 80 bits gives h 42), the blue nudge on
// red, cyan, (200, 100, 100) and the greys, and red winning a shared maximum.
constexpr MeasureCase kMeasureCases[] = {
    {255, 0, 0, 0, 359.764709f, 255, 255},
    {255, 128, 0, 30, 30.1176472f, 255, 255},
    {0, 0, 255, 240, 240, 255, 255},
    {200, 100, 100, 0, 359.399994f, 121, 233},
    {0, 255, 255, 180, 179.764709f, 255, 255},
    {0, 64, 64, 180, 180.923080f, 255, 65},
    {0, 128, 0, 120, 120, 85, 128},
    {97, 96, 96, 0, 300, 1, 129},
    {1, 2, 3, 210, 210, 128, 3},
    {0, 1, 8, 232, 232.5f, 255, 8},
    {0, 1, 24, 238, 237.5f, 255, 24},
    {24, 17, 0, 43, 42.5f, 255, 24},
    {0, 0, 210, 240, 240, 178, 210},
    {255, 0, 1, 360, 359.764709f, 255, 255},
    {0, 0, 0, 0, 240, 255, 1},
    {128, 128, 128, 0, 240, 1, 171},
    {255, 255, 255, 0, 60, 255, 339},
    {255, 255, 0, 60, 60, 255, 255},
    {255, 0, 255, 300, 300, 255, 255},
    {120, 0, 1, 360, 359.5f, 255, 120},
};

TEST(ColourMeasures, WorkedColours) {
  for (const auto& c : kMeasureCases) {
    SCOPED_TRACE(testing::Message()
                 << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")");
    EXPECT_EQ(HueOf(c.r, c.g, c.b), c.h);
    float H = -1;
    std::int32_t S = -1;
    std::int32_t I = -1;
    RGBToHSI(c.r, c.g, c.b, H, S, I);
    EXPECT_EQ(H, c.H);
    EXPECT_EQ(S, c.S);
    EXPECT_EQ(I, c.I);
  }
}

// The hexcone hue computed in double throughout, without the 32-bit stores.
double ExactHue(int R, int G, int B) {
  const int mx = std::max({R, G, B});
  const int mn = std::min({R, G, B});
  const double d = mx - mn;
  double h;
  if (R == mx) {
    h = (G - B) / d;
  } else if (G == mx) {
    h = 2 + (B - R) / d;
  } else {
    h = 4 + (R - G) / d;
  }
  h *= 60;
  return h < 0 ? h + 360 : h;
}

// Every one of the 16.7 million colours: the ranges the strips and markers rely on (every
// grey's hue is 0), and the extremes of H, which fix where the blue nudge and the stores leave
// red and its neighbours.
TEST(ColourMeasures, EveryColourStaysInRange) {
  float leastH = std::numeric_limits<float>::max();
  float greatestH = 0;
  int failures = 0;
  constexpr int kMaxFailuresShown = 10;
  for (int r = 0; r <= 255; ++r) {
    for (int g = 0; g <= 255; ++g) {
      for (int b = 0; b <= 255; ++b) {
        const auto R = static_cast<std::uint8_t>(r);
        const auto G = static_cast<std::uint8_t>(g);
        const auto B = static_cast<std::uint8_t>(b);
        const float h = HueOf(R, G, B);
        float H;
        std::int32_t S;
        std::int32_t I;
        RGBToHSI(R, G, B, H, S, I);
        leastH = std::min(leastH, H);
        greatestH = std::max(greatestH, H);

        const bool grey = r == g && g == b;
        // Off the exact hue by at most half a degree plus what the stores move it.
        const bool hueNear = grey ? h == 0 : std::fabs(h - ExactHue(r, g, b)) <= 0.5 + 1e-4;
        const bool ok = h >= 0 && h <= 360 && h == std::floor(h) && hueNear && H > 0 && H < 360 &&
                        S >= 1 && S <= 255 && I >= 1 && I <= 339;
        if (!ok && ++failures <= kMaxFailuresShown) {
          ADD_FAILURE() << "(" << r << ", " << g << ", " << b << "): h " << h << " H " << H << " S "
                        << S << " I " << I;
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(leastH, 0.235294104f);
  EXPECT_EQ(greatestH, 359.764709f);
}

}  // namespace
