#include <gtest/gtest.h>

#include <cstdint>

#include "measures/color_measures.h"
#include "strips/sort_strips.h"

namespace {

struct KeyCase {
  const char* name;
  TColor colour;
  float h, H, S, I;  // H compared bit for bit
};

const KeyCase kKeyCases[] = {
    // The ten colours whose strips BuildSortStrips is checked on.
    {"red", RGB(255, 0, 0), 0, 359.764709f, 255, 255},
    {"white", RGB(255, 255, 255), -1, -1, 255, 255},
    {"maroon", RGB(128, 0, 0), 0, 359.53125f, 85, 128},
    {"gray", RGB(128, 128, 128), -128, -128, 128, 128},
    {"crimson", RGB(220, 20, 60), 348, 348, 189, 226},
    {"black", RGB(0, 0, 0), -256, -256, 0, 0},
    {"navy", RGB(0, 0, 128), 240, 240, 85, 128},
    {"lime", RGB(0, 255, 0), 120, 120, 255, 255},
    {"pink", RGB(255, 192, 203), 350, 349.523804f, 255, 319},
    {"yellow", RGB(255, 255, 0), 60, 60, 255, 255},
    // Red's neighbours: the same H as red but h 360, and h 0 with a tiny H.
    {"(255, 0, 1)", RGB(255, 0, 1), 360, 359.764709f, 255, 255},
    {"(255, 1, 0)", RGB(255, 1, 0), 0, 0.235294104f, 255, 255},
    // Greys (black, gray and white above too) take their level, not the measures (which
    // would give S 1 and I 339 here); a colour one step off grey is measured.
    {"light grey", RGB(200, 200, 200), -56, -56, 200, 200},
    {"(200, 200, 201)", RGB(200, 200, 201), 240, 240, 2, 267},
};

TEST(StripKey, KeysOfNamedColours) {
  for (const auto& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StripKey(StripMeasure::HueDegrees, c.colour), c.h);
    EXPECT_EQ(StripKey(StripMeasure::Hue, c.colour), c.H);
    EXPECT_EQ(StripKey(StripMeasure::Saturation, c.colour), c.S);
    EXPECT_EQ(StripKey(StripMeasure::Intensity, c.colour), c.I);
  }
}

}  // namespace
