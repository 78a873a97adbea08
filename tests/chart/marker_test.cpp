#include "chart/marker_placement.h"

#include <gtest/gtest.h>

struct PlacementCase {
  float H;
  std::int32_t I;
  int x, y;
  const char* what;
};

TEST(MarkerPlacement, HueIsTheDirectionAndIntensityTheDistance) {
  const PlacementCase cases[] = {
      {90, 100, 336, 236, "hue 90 above the centre"},
      {180, 100, 236, 336, "hue 180 left"},
      {270, 100, 336, 436, "hue 270 below"},
      {0.25f, 339, 672, 335, "339 to the right is cut back to 336"},
      {180.25f, 339, 0, 337, "339 to the left is cut back to -336"},
      {90, 339, 336, 0, "upwards cut back"},
      {270, 339, 336, 672, "downwards cut back"},
      // 253 × cos 240° is -126.5 exactly, but its double is a hair beyond: -127.
      {240, 253, 209, 555, "double precision decides a half away from zero"},
      // 253 × cos 120° in double lies a hair inside -126.5: -126.
      {120, 253, 210, 117, "double precision decides a half towards zero"},
  };
  for (const PlacementCase& c : cases) {
    const MarkerCorner corner = ColorMarkerCorner(c.H, c.I);
    EXPECT_EQ(corner.x, c.x) << c.what;
    EXPECT_EQ(corner.y, c.y) << c.what;
  }
}
