// The window pixel under the pointer when Qt draws the title bar and border into the window's
// own surface (Wayland without the compositor's decorations): the surface places the window's
// pixels at the margin's device pixels rounded, the pointer's position is the surface's less the
// margin unrounded.
#include <gtest/gtest.h>

#include "platform/qt/device_pixels.h"

namespace {

struct Case {
  qreal ratio;
  int margin;
  qreal position;
  int pixel;
};

TEST(PointerPixelTest, NamesThePixelDrawnUnderThePointer) {
  const Case cases[] = {
      // 30 · 1.25 = 37.5: the window's pixels start at the surface's device pixel 38.
      {1.25, 30, 0.3, -1},  // surface device 37.875: the title bar's last row
      {1.25, 30, 0.4, 0},   // 38.0: the first row of the window
      {1.25, 30, 2.5, 1},   // 40.625: window device 2, which shows window pixel 1
      {1.25, 0, 2.5, 2},    // no margin: device 3.125, window pixel 2
      // 3 · 1.5 = 4.5, drawn from 5.
      {1.5, 3, 1.4, 0},  // surface device 6.6: window device 1, still window pixel 0
      {1.5, 3, 1.7, 1},  // 7.05: window device 2, window pixel 1
      // Whole ratios put the margin on whole device pixels: nothing moves.
      {2, 30, 2.5, 2},
      {1, 30, 2.5, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PointerPixel(c.position, c.margin, c.ratio), c.pixel)
        << "ratio " << c.ratio << ", margin " << c.margin << ", position " << c.position;
}

}  // namespace
