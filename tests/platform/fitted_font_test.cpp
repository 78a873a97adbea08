// The order in which a caption gives way: font as it is, closer letters, a smaller size.
#include "platform/qt/fitted_font.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A caption of 10 letters, 10 pixels wide per pixel of font size: 110 at 11 px, 105 at 11 px
// with the letters closed up by half a pixel, 100 at 10 px.
int CaptionWidth(const QFont& font) {
  return static_cast<int>(std::lround(10.0 * font.pixelSize() + 10.0 * font.letterSpacing()));
}

TEST(FitFontTest, GivesWayStepByStepUntilTheCaptionFits) {
  struct Case {
    int room;
    int pixelSize;
    qreal letterSpacing;
  };
  const Case cases[] = {
      {110, 11, 0.0},   // fits as it is
      {108, 11, -0.2},  // letters a little closer
      {105, 11, -0.5},  // the closest they come at one size
      {104, 10, 0.0},   // then a pixel smaller, with the spacing restored
      {98, 10, -0.2},   // and closer again
      {94, 9, 0.0},     //
      {10, 6, -0.5},    // nothing fits: the smallest and tightest
  };
  QFont base;
  base.setPixelSize(11);
  for (const Case& c : cases) {
    const QFont fitted = FitFont(base, c.room, CaptionWidth);
    EXPECT_EQ(fitted.pixelSize(), c.pixelSize) << "room " << c.room;
    // QFont keeps the spacing in 64ths of a pixel.
    EXPECT_NEAR(fitted.letterSpacing(), c.letterSpacing, 1.0 / 64) << "room " << c.room;
  }
  // A caption that fits keeps the very font it was given.
  EXPECT_EQ(FitFont(base, 110, CaptionWidth), base);
}

}  // namespace
