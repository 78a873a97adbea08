// The window on a screen of twice the usual density: twice the size in device pixels, every
// picture pixel shown as a clean 2 × 2 block of its exact colour (no smoothing, no blended
// edges), texts drawn at full resolution, and the read-out still counting in chart pixels.
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <cstdlib>
#include <string>

#include "catalogue/color_table.h"
#include "chart/chart_geometry.h"
#include "measures/color_text.h"
#include "platform/qt/image_control.h"
#include "readout/chart_angle.h"
#include "readout/status_panels.h"
#include "strips/sort_strips.h"
#include "tests/app/form_fixture.h"

namespace {

// The scale must be known before QApplication exists. tests/qt_test_main.cpp creates it in
// main(), after every static initialiser of the program has run, so this one comes first.
[[maybe_unused]] const bool kScaleFactorSet = [] {
  setenv("QT_SCALE_FACTOR", "2", 1);
  unsetenv("QT_ENABLE_HIGHDPI_SCALING");
  return true;
}();

constexpr int kScale = 2;

TColor DevicePixel(const QImage& shot, int x, int y) {
  const QRgb p = shot.pixel(x, y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

class HiDpiTest : public FormTest {
 protected:
  void SetUp() override {
    UseShippedColors();
    OpenForm();
  }

  // The window as the screen gets it, in device pixels.
  QImage Shot() { return form().grab().toImage(); }

  // Each picture pixel of `image` within `area` (picture coordinates) must cover its
  // 2 × 2 device pixels exactly. Reports the first few that do not and their count.
  void ExpectSharpBlocks(const QImage& shot, const TImage* image, QRect area, const char* what) {
    int wrong = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const TColor expected = image->Pixel(x, y);
        const QPoint device = image->mapTo(&form(), QPoint(x, y)) * kScale;
        for (int dy = 0; dy < kScale; ++dy) {
          for (int dx = 0; dx < kScale; ++dx) {
            const TColor got = DevicePixel(shot, device.x() + dx, device.y() + dy);
            if (got != expected && ++wrong <= 3)
              ADD_FAILURE() << what << " pixel (" << x << ", " << y << ") is "
                            << ColorToHex(expected) << ", device pixel (" << device.x() + dx << ", "
                            << device.y() + dy << ") shows " << ColorToHex(got);
          }
        }
      }
    }
    EXPECT_EQ(wrong, 0) << what << ": device pixels that differ from their picture pixel";
  }

  // An inner pixel of the marker of the named colour `name` in the chart picture: its four
  // neighbours have its colour too.
  std::optional<QPoint> MarkerOf(const std::string& name) {
    const QImage& chart = form().ColorImage->Picture();
    for (int slot = 1; slot <= ColorCount; ++slot) {
      if (ColorTable[slot].Name != name) continue;
      const TColor c = ColorTable[slot].Color;
      const TImage* image = form().ColorImage;
      for (int y = 1; y + 1 < chart.height(); ++y)
        for (int x = 1; x + 1 < chart.width(); ++x)
          if (image->Pixel(x, y) == c && image->Pixel(x - 1, y) == c &&
              image->Pixel(x + 1, y) == c && image->Pixel(x, y - 1) == c &&
              image->Pixel(x, y + 1) == c)
            return QPoint(x, y);
    }
    return std::nullopt;
  }
};

TEST_F(HiDpiTest, WindowOpensAtTwiceItsSize) {
  EXPECT_EQ(window()->devicePixelRatio(), 2.0);
  EXPECT_EQ(form().size(), QSize(700, 720));  // layout and chart stay in their own pixels
  EXPECT_EQ(form().ColorImage->geometry(), QRect(1, 24, kChartSize, kChartSize));
  EXPECT_EQ(Shot().size(), QSize(1400, 1440));
}

TEST_F(HiDpiTest, EveryPictureShowsAsExactBlocksInEveryView) {
  TsvgForm& f = form();
  struct View {
    const char* name;
    QRadioButton* button;
  };
  // The named view first: it is the one shown at start.
  for (const View& view : {View{"named", f.svgRButton}, View{"netscape", f.NetRButton},
                           View{"wheel", f.AllRButton}, View{"named again", f.svgRButton}}) {
    SCOPED_TRACE(view.name);
    if (!view.button->isChecked()) QTest::mouseClick(view.button, Qt::LeftButton);
    ASSERT_TRUE(view.button->isChecked());
    const QImage shot = Shot();
    // The chart's top row lies under the top bar and its last column under the right panel.
    ExpectSharpBlocks(shot, f.ColorImage, QRect(0, 1, 673, 673), "chart");
    ExpectSharpBlocks(shot, f.AchromImage, QRect(0, 0, kGreyLineWidth, kGreyLineHeight),
                      "grey line");
  }
  const QImage shot = Shot();
  ExpectSharpBlocks(shot, f.Sort0Image, QRect(0, 0, kStripWidth, kStripHeight), "h strip");
  ExpectSharpBlocks(shot, f.Sort1Image, QRect(0, 0, kStripWidth, kStripHeight), "H strip");
  ExpectSharpBlocks(shot, f.Sort2Image, QRect(0, 0, kStripWidth, kStripHeight), "S strip");
  ExpectSharpBlocks(shot, f.Sort3Image, QRect(0, 0, kStripWidth, kStripHeight), "I strip");
  ExpectSharpBlocks(shot, f.LogoImage, QRect(0, 0, 26, 25), "logo");
  // The fixed frames show one pixel wide around the grey line's end and the strips.
  ExpectSharpBlocks(shot, f.LimitImage, QRect(0, 0, 64, 1), "limit frame, top");
  ExpectSharpBlocks(shot, f.LimitImage, QRect(0, 5, 64, 1), "limit frame, bottom");
  ExpectSharpBlocks(shot, f.BorderImage, QRect(0, 0, 25, 1), "strip frame, top");
  ExpectSharpBlocks(shot, f.BorderImage, QRect(0, 589, 25, 1), "strip frame, bottom");
  for (int column : {0, 6, 12, 18, 24})
    ExpectSharpBlocks(shot, f.BorderImage, QRect(column, 1, 1, kStripHeight),
                      "strip frame, between");
}

TEST_F(HiDpiTest, MarkerIsASolidBlockOfItsColour) {
  // What the chart shows of one marker, checked on its own: the blocks at its edge, where a
  // smoothed scale would blend it with the white around it.
  const std::optional<QPoint> red = MarkerOf("red");
  ASSERT_TRUE(red) << "no marker of red on the chart";
  const QImage shot = Shot();
  const QPoint inner = form().ColorImage->mapTo(&form(), *red) * kScale;
  for (const QPoint step :
       {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
    const QPoint block = inner + step * kScale;
    for (int dy = 0; dy < kScale; ++dy)
      for (int dx = 0; dx < kScale; ++dx)
        EXPECT_EQ(DevicePixel(shot, block.x() + dx, block.y() + dy), RGB(255, 0, 0))
            << "device pixel (" << block.x() + dx << ", " << block.y() + dy << ")";
  }
}

TEST_F(HiDpiTest, TextsAreDrawnAtDeviceResolution) {
  // A text drawn for one density and enlarged would be made of whole 2 × 2 blocks; a text
  // drawn for the screen has glyph edges inside them.
  const QImage shot = Shot();
  for (const QLabel* label : {form().AchromLabel, form().HSILabel, form().SVGLabel}) {
    // AchromLabel starts one row above the window: only what is on screen counts.
    const QRect area = QRect(label->mapTo(&form(), QPoint(0, 0)) * kScale, label->size() * kScale)
                           .intersected(shot.rect());
    int inked = 0, split = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += kScale) {
      for (int x = area.left(); x + 1 <= area.right(); x += kScale) {
        const TColor first = DevicePixel(shot, x, y);
        if (qGray(shot.pixel(x, y)) < 160) ++inked;
        if (DevicePixel(shot, x + 1, y) != first || DevicePixel(shot, x, y + 1) != first ||
            DevicePixel(shot, x + 1, y + 1) != first)
          ++split;
      }
    }
    EXPECT_GT(inked, 0) << label->text().toStdString() << ": no text drawn";
    EXPECT_GT(split, 0) << label->text().toStdString() << ": text enlarged from single density";
  }
}

TEST_F(HiDpiTest, ReadoutCountsInChartPixels) {
  // A press on a marker names that marker's colour and reports the angle of the chart pixel;
  // were device pixels taken for chart pixels, the read-out would look elsewhere.
  for (const char* name : {"red", "blue", "gold", "teal", "orchid"}) {
    SCOPED_TRACE(name);
    const std::optional<QPoint> marker = MarkerOf(name);
    ASSERT_TRUE(marker) << "no marker of " << name << " on the chart";
    const QPoint at = form().ColorImage->mapTo(&form(), *marker);
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(panel(panels::kName).toStdString(), name);
    EXPECT_EQ(panel(panels::kAngle).toStdString(), ChartAngleText(marker->x(), marker->y()));
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(panel(panels::kName), QString());
  }
}

}  // namespace
