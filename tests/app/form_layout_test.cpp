// The window as it opens: caption, size, every control in its place with its text.
#include "app/form_layout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "chart/chart_geometry.h"
#include "platform/qt/image_control.h"
#include "readout/status_panels.h"
#include "strips/sort_strips.h"
#include "tests/app/form_fixture.h"

namespace {

// Opens the real window with the shipped colours for each test and compares it with figures
// written out here: places, captions, status panels, pixels and Tab order. The expected values are
// mostly literals, so a change to the layout has to be repeated in these tests. Geometry is read
// from the widgets, while the picture test also grabs the window to see what overlapping controls
// leave visible. FormTest closes the window after each test, so a text set in one does not reach
// the next.
class FormLayoutTest : public FormTest {
 protected:
  // The colour file comes first because OpenForm changes into the folder that UseShippedColors
  // creates and runs the start-up there. A failed ASSERT in either is a fatal failure in SetUp,
  // and googletest then skips the test body.
  void SetUp() override {
    UseShippedColors();
    OpenForm();
  }
};

TEST_F(FormLayoutTest, WindowHasCaptionFixedClientSizeAndCreamBackground) {
  // The design's caption, written out here once as the check of the program's.
  EXPECT_EQ(form().windowTitle().toStdString(),
            " Farbkreis, Netscape-Farben und benannte SVG-Farben  (SVG 1.1)");
  EXPECT_EQ(form().size(), QSize(700, 720));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(form().minimumSize(), form().maximumSize());
  EXPECT_EQ(form().palette().color(QPalette::Window), QColor(255, 251, 240));
  EXPECT_FALSE(form().windowIcon().isNull());
}

TEST_F(FormLayoutTest, ControlsSitWhereTheLayoutPutsThem) {
  // The geometry is relative to the parent, so the parent is checked as well: the same rectangle
  // under another panel would be another place on screen.
  struct Placement {
    const char* name;
    QWidget* control;
    QWidget* parent;
    QRect geometry;
  };
  TsvgForm& f = form();
  // The bars fill the window: 25 rows on top, 674 for the right panel and 21 for the status bar
  // make 720, and 674 + 26 columns make 700. The strips start 6 columns apart, one row below the
  // top of BorderImage, which shows around them.
  const std::vector<Placement> placements = {
      {"ColorImage", f.ColorImage, &f, {1, 24, kChartSize, kChartSize}},
      {"StatusBar", f.StatusBar, &f, {0, 699, 700, 21}},
      {"TopPanel", f.TopPanel, &f, {0, 0, 700, 25}},
      {"RightPanel", f.RightPanel, &f, {674, 25, 26, 674}},
      {"LimitImage", f.LimitImage, f.TopPanel, {555, 4, 64, 6}},
      {"AchromImage", f.AchromImage, f.TopPanel, {104, 5, kGreyLineWidth, kGreyLineHeight}},
      {"LogoImage", f.LogoImage, f.TopPanel, {673, 0, 26, 25}},
      {"ExitButton", f.ExitButton, f.TopPanel, {631, 3, 31, 19}},
      {"BorderImage", f.BorderImage, f.RightPanel, {0, 60, 25, 590}},
      {"Sort0Image", f.Sort0Image, f.RightPanel, {1, 61, kStripWidth, kStripHeight}},
      {"Sort1Image", f.Sort1Image, f.RightPanel, {7, 61, kStripWidth, kStripHeight}},
      {"Sort2Image", f.Sort2Image, f.RightPanel, {13, 61, kStripWidth, kStripHeight}},
      {"Sort3Image", f.Sort3Image, f.RightPanel, {19, 61, kStripWidth, kStripHeight}},
  };
  for (const Placement& p : placements) {
    EXPECT_EQ(p.control->parentWidget(), p.parent) << p.name;
    EXPECT_EQ(p.control->geometry(), p.geometry) << p.name;
  }
  // Radio buttons keep their corner and may only grow to show their caption.
  for (auto [button, corner] : {std::pair{f.AllRButton, QPoint(131, 10)},
                                {f.NetRButton, QPoint(256, 10)},
                                {f.svgRButton, QPoint(389, 10)}}) {
    EXPECT_EQ(button->pos(), corner) << button->text().toStdString();
    EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
  }
  // Captions that the font makes wider than the design must not run into each other.
  EXPECT_LE(f.AllRButton->geometry().right(), f.NetRButton->x());
  // QRect::right() is the last column covered, x + width - 1: a button at 256 that is 133 wide
  // ends at 388, just before the next one at 389.
  EXPECT_LE(f.NetRButton->geometry().right(), f.svgRButton->x());
}

TEST_F(FormLayoutTest, CaptionsAndLabelsAreExactAndUnclipped) {
  TsvgForm& f = form();
  EXPECT_EQ(f.AllRButton->text(), QStringLiteral("&Farbkreis+Graulinie"));
  EXPECT_EQ(f.NetRButton->text(), QStringLiteral("nur &Netscape-Farben"));
  EXPECT_EQ(f.svgRButton->text(), QStringLiteral("nur benannte &SVG-Farben"));
  EXPECT_EQ(f.ExitButton->text(), QStringLiteral("&Ende"));
  EXPECT_TRUE(f.svgRButton->isChecked());
  EXPECT_FALSE(f.AllRButton->isChecked());
  EXPECT_FALSE(f.NetRButton->isChecked());
  // The first entry spells out std::pair because the list's type is deduced from it; the bare
  // braces after it then convert to that type.
  for (auto [label, caption] : {std::pair{f.AchromLabel, " unbunt (Graustufen):"},
                                {f.HSILabel, "hHSI"},
                                {f.SVGLabel, "SVG"},
                                {f.sortLabel, "sort."},
                                {f.nachLabel, "nach:"}}) {
    EXPECT_EQ(label->text(), QString::fromUtf8(caption));
    const int advance = label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_GE(label->width(), advance) << caption;
    // ... and the parent shows all of it.
    EXPECT_GE(label->x(), 0) << caption;
    // Measures the text from the label's left edge, not the label's width, so a label may reach
    // past its parent as long as its text does not.
    EXPECT_LE(label->x() + advance, label->parentWidget()->width()) << caption;
  }
  EXPECT_EQ(f.AchromLabel->palette().color(QPalette::WindowText), QColor(128, 128, 128));
}

TEST_F(FormLayoutTest, StatusBarHasThirteenPanelsWithFixedLabelsAndEmptyReadout) {
  TStatusBar* bar = form().StatusBar;
  ASSERT_EQ(bar->PanelCount(), 13);
  // Twelve widths for thirteen panels; the last panel is checked on its own below. The running sum
  // gives each left edge, so panel 2 starts at 27 + 56 = 83.
  const int widths[] = {27, 56, 128, 6, 34, 64, 108, 6, 100, 45, 6, 120};
  int left = 0;
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(bar->PanelWidget(i)->x(), left) << "panel " << i;
    EXPECT_EQ(bar->PanelWidget(i)->width(), widths[i]) << "panel " << i;
    left += widths[i];
  }
  // The widths use up the whole 700 pixels of the window.
  EXPECT_EQ(left, 700);
  EXPECT_EQ(bar->PanelWidget(12)->width(), 0);  // the last panel has nothing left to fill
  EXPECT_EQ(panel(panels::kNameLabel), QStringLiteral("Farbname:"));
  EXPECT_EQ(panel(panels::kRgbLabel), QStringLiteral("RGB:"));
  EXPECT_EQ(panel(panels::kAngleLabel), QStringLiteral("Farbton (Winkel) H:"));
  EXPECT_FALSE(panel(panels::kInfo).isEmpty());
  for (int i : panels::kReadout) EXPECT_EQ(panel(i), QString()) << "panel " << i;
  // Every text fits its panel, the longest colour name included.
  bar->SetPanelText(panels::kName, QStringLiteral("lightgoldenrodyellow"));
  for (int i :
       {panels::kNameLabel, panels::kName, panels::kRgbLabel, panels::kAngleLabel, panels::kInfo}) {
    auto* label = qobject_cast<QLabel*>(bar->PanelWidget(i));
    // The cast gives null for a panel that is not a label, so the test stops here before using it.
    ASSERT_NE(label, nullptr);
    // The indent takes room away from the text: contents 100 wide with an indent of 4 leave 96.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
              label->contentsRect().width() - label->indent())
        << label->text().toStdString();
  }
}

TEST_F(FormLayoutTest, FixedPicturesShowTheirFrames) {
  TsvgForm& f = form();
  const TColor slate = RGB(120, 129, 135), rose = RGB(175, 158, 157);
  // The frame is split by column: slate up to 31, rose from 32 on, with white inside.
  EXPECT_EQ(f.LimitImage->Pixel(0, 0), slate);
  EXPECT_EQ(f.LimitImage->Pixel(31, 5), slate);
  EXPECT_EQ(f.LimitImage->Pixel(10, 2), clWhite);
  EXPECT_EQ(f.LimitImage->Pixel(32, 0), rose);
  EXPECT_EQ(f.LimitImage->Pixel(63, 3), rose);
  EXPECT_EQ(f.BorderImage->Picture().size(), QSize(25, 590));
  EXPECT_EQ(f.BorderImage->Pixel(6, 0), slate);
  EXPECT_EQ(f.BorderImage->Pixel(7, 0), clBlack);
  EXPECT_EQ(f.BorderImage->Pixel(24, 589), clBlack);

  // On screen: the frame shows one pixel around the grey line's end and around the strips.
  const QImage shot = f.grab().toImage();
  // Rebuilds the pixel with RGB so that it compares with the TColor values, leaving out the alpha.
  // Window coordinates match the shot's pixels only at a device pixel ratio of 1.
  const auto at = [&](int x, int y) {
    const QRgb p = shot.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
  };
  // LimitImage starts at column 555 = 104 + 451 and row 4, so this is its pixel (0, 0). The next
  // two are its pixels (31, 5) and (32, 0).
  EXPECT_EQ(at(104 + 451, 4), slate);  // above grey-line column 451
  EXPECT_EQ(at(104 + 482, 9), slate);  // below column 482
  EXPECT_EQ(at(104 + 483, 4), rose);
  EXPECT_EQ(at(104 + kGreyLineWidth, 6), rose);  // the column right of the line's end
  EXPECT_EQ(at(674 + 0, 25 + 60), slate);
  EXPECT_EQ(at(674 + 7, 25 + 60), clBlack);
  // These are the columns just before the strips at 1, 7, 13 and 19 and the one after the last; a
  // strip drawn too wide would cover the black there.
  for (int column : {0, 6, 12, 18, 24}) EXPECT_EQ(at(674 + column, 25 + 300), clBlack) << column;
  // Row 649 is the last of BorderImage, 60 + 589.
  EXPECT_EQ(at(674 + 10, 25 + 649), clBlack);
}

TEST_F(FormLayoutTest, TabRunsThroughTheTopBarOnly) {
  TsvgForm& f = form();
  f.activateWindow();
  // Focus is only given in an active window; before that focusWidget() may be null and the key
  // presses below would have no target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  EXPECT_TRUE(f.ExitButton->hasFocus());
  // Focus starts on the exit button, so four Tabs go once round and end there again. Each radio
  // button has to be a stop of its own, checked or not.
  const std::vector<QWidget*> order = {f.AllRButton, f.NetRButton, f.svgRButton, f.ExitButton};
  for (QWidget* expected : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(),
              expected->objectName().toStdString());
  }
  // NoFocus shuts out clicks as well as Tab, and findChildren also reaches nested widgets.
  for (QWidget* w : f.RightPanel->findChildren<QWidget*>())
    EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
  for (QWidget* w : f.StatusBar->findChildren<QWidget*>()) EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
}

}  // namespace
