// Where the window opens: centred wherever it fits, its frame's corner on the screen
// where it does not.
#include "app/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePositionTest, CentresWhereTheFrameFitsAndKeepsItsCornerOnScreenWhereNot) {
  const QSize client(700, 720);
  const QMargins none, titled(1, 22, 1, 5);
  struct Case {
    const char* what;
    QRect available;
    QMargins frame;
    QPoint expected;
  };
  const Case cases[] = {
      {"1024 x 768, before the frame is known", {0, 0, 1024, 768}, none, {162, 24}},
      {"1024 x 768 with a title bar", {0, 0, 1024, 768}, titled, {162, 24}},
      {"1920 x 1080", {0, 0, 1920, 1080}, titled, {610, 180}},
      {"1024 x 600: too low", {0, 0, 1024, 600}, titled, {162, 0}},
      {"1024 x 600 before the frame is known", {0, 0, 1024, 600}, none, {162, 0}},
      {"a panel above the free area", {0, 30, 1024, 570}, titled, {162, 30}},
      {"a second screen to the right", {1024, 0, 1024, 600}, titled, {1186, 0}},
      {"640 x 480: too narrow and too low", {0, 0, 640, 480}, titled, {0, 0}},
      // The client area fits but its frame does not: the frame's top goes to the top.
      {"740 high with a title bar", {0, 0, 1024, 740}, titled, {162, 0}},
      {"740 high before the frame is known", {0, 0, 1024, 740}, none, {162, 10}},
      {"747 high: the frame just fits", {0, 0, 1024, 747}, titled, {162, 14}},
  };
  for (const Case& c : cases) {
    const QPoint at = FramePosition(c.available, client, c.frame);
    EXPECT_EQ(at.x(), c.expected.x()) << c.what;
    EXPECT_EQ(at.y(), c.expected.y()) << c.what;
  }
}

}  // namespace
