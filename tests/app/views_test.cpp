// What the window shows after each view choice is exactly what the drawing code drew.
#include <QRadioButton>

#include "chart/chart_geometry.h"
#include "chart/palette_views.h"
#include "chart/wheel.h"
#include "platform/qt/image_control.h"
#include "tests/app/form_fixture.h"

namespace {

// The bitmap's pixels as the picture must hold them.
QImage AsImage(const TBitmap& bitmap) {
  // EXPECT_EQ on two QImages compares their formats as well as their pixels, so this must be the
  // format that Picture() returns.
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB888);
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      // setPixel takes a QRgb, not a TColor, so each channel is taken out and packed anew.
      const TColor c = bitmap.Pixel(x, y);
      image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
  return image;
}

class ViewsTest : public FormTest {
 protected:
  // The colours are set before the form opens, because the tests compare what the open form shows
  // with drawings made from ColorTable.
  void SetUp() override {
    UseShippedColors();
    OpenForm();
  }

  // The chart as the screen shows it: all but the top row and last column, which the panels
  // cover.
  void ExpectOnScreen(const QImage& chart) {
    const QImage shot = form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Chart pixel (x, y) lies at window (x + 1, y + 24). The rectangle takes columns 0 to 672 and
    // rows 1 to 673, so its first pixel, chart (0, 1), is compared with window (1, 25).
    const QRect visible(0, 1, 673, 673);
    EXPECT_EQ(shot.copy(visible.translated(1, 24)),
              chart.convertToFormat(QImage::Format_RGB32).copy(visible));
    // The grey line and the strips show whole, pixel for pixel.
    for (const TImage* image : {form().AchromImage, form().Sort0Image, form().Sort1Image,
                                form().Sort2Image, form().Sort3Image}) {
      const QImage picture = image->Picture().convertToFormat(QImage::Format_RGB32);
      const QRect onScreen(image->mapTo(&form(), QPoint(0, 0)), picture.size());
      EXPECT_EQ(shot.copy(onScreen), picture) << image->objectName().toStdString();
    }
  }
};

TEST_F(ViewsTest, EachViewShowsExactlyTheBitmapsDrawn) {
  struct View {
    QRadioButton* button;
    ViewBitmaps expected;
  };
  const std::vector<View> views = {
      {form().NetRButton, DrawNetscapeView(kChartSize, kGreyLineWidth, kGreyLineHeight)},
      {form().AllRButton, DrawWheelView(kChartSize, kGreyLineWidth, kGreyLineHeight)},
      {form().svgRButton,
       DrawNamedView(ColorTable, ColorCount, kChartSize, kGreyLineWidth, kGreyLineHeight)},
  };
  // Kept from before the first click: QImage shares its pixels until one side writes, so these
  // copies stay as they are. ExpectOnScreen compares a strip only with its own current picture and
  // would not notice that a view choice had redrawn it.
  const QImage strips[] = {form().Sort0Image->Picture(), form().Sort3Image->Picture()};
  for (const View& view : views) {
    QTest::mouseClick(view.button, Qt::LeftButton);
    const QImage chart = AsImage(view.expected.chart);
    EXPECT_EQ(form().ColorImage->Picture(), chart) << view.button->text().toStdString();
    EXPECT_EQ(form().AchromImage->Picture(), AsImage(view.expected.greyLine))
        << view.button->text().toStdString();
    ExpectOnScreen(chart);
  }
  EXPECT_EQ(form().Sort0Image->Picture(), strips[0]);
  EXPECT_EQ(form().Sort3Image->Picture(), strips[1]);
}

TEST_F(ViewsTest, StripsShowTheSortedTableAtStart) {
  SortTable table{};
  const std::array<TBitmap, 4> expected = BuildSortStrips(ColorTable, ColorCount, table);
  // The order matters: image i is held against strip i of BuildSortStrips.
  const TImage* images[] = {form().Sort0Image, form().Sort1Image, form().Sort2Image,
                            form().Sort3Image};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(images[i]->Picture(), AsImage(expected[i])) << i;
}

}  // namespace
