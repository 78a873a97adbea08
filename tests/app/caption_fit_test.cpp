// Every caption shows whole, its ink inside the part of its control the screen shows and clear
// of its neighbours, in whichever sans-serif face fontconfig gives. ctest runs this once per
// face (FONTCONFIG_FILE); FARBKREIS_EXPECTED_FONT names the face the run must see.
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_font.h"
#include "platform/qt/image_control.h"
#include "readout/status_panels.h"
#include "tests/app/caption_ink.h"
#include "tests/app/form_fixture.h"
#include "tests/app/picture_match.h"

namespace {

// The widest texts each read-out panel shows with the shipped colours.
void ShowWidestReadout(TStatusBar* bar) {
  bar->SetPanelText(panels::kNumber, QStringLiteral("149."));
  bar->SetPanelText(panels::kName, QStringLiteral("lightgoldenrodyellow"));
  bar->SetPanelText(panels::kHex, QStringLiteral("#FFFFFF"));
  bar->SetPanelText(panels::kRgb, QStringLiteral("rgb(255,255,255)"));
  bar->SetPanelText(panels::kAngle, QStringLiteral("360º"));
}

std::string Describe(const QRect& r) {
  return QStringLiteral("(%1,%2)-(%3,%4)")
      .arg(r.left())
      .arg(r.top())
      .arg(r.right())
      .arg(r.bottom())
      .toStdString();
}

// A control's name for messages; the status bar's panels are known by their text.
std::string Name(const QWidget* control) {
  if (!control->objectName().isEmpty()) return control->objectName().toStdString();
  if (auto* label = qobject_cast<const QLabel*>(control))
    return "panel \"" + label->text().toStdString() + "\"";
  return "a blank panel";
}

class CaptionFitTest : public FormTest {
 protected:
  void SetUp() override {
    UseShippedColors();
    OpenForm();
    ShowWidestReadout(form().StatusBar);
  }

  std::vector<QWidget*> Captioned() { return CaptionedControls(form()); }
};

TEST_F(CaptionFitTest, WindowUsesTheFaceOfThisRun) {
  const char* expected = std::getenv("FARBKREIS_EXPECTED_FONT");
  if (!expected) GTEST_SKIP() << "FARBKREIS_EXPECTED_FONT names the face when ctest runs this";
  EXPECT_EQ(QFontInfo(form().font()).family().toStdString(), expected);
}

// The window names only the designed families that are installed (all of them where none is);
// on screen that must change nothing: the same face, and the same faces for the letters it
// lacks, whichever fonts this run sees.
TEST(WindowFont, NamesOnlyInstalledFamiliesAndDrawsAsTheWholeList) {
  const QStringList installed = QFontDatabase::families();
  const QStringList designed = DesignedFamilies();
  const QFont font = WindowFont();
  const bool anyInstalled = std::any_of(designed.begin(), designed.end(), [&](const QString& f) {
    return installed.contains(f, Qt::CaseInsensitive);
  });
  if (anyInstalled) {
    for (const QString& family : font.families())
      EXPECT_TRUE(installed.contains(family, Qt::CaseInsensitive)) << family.toStdString();
  } else {
    EXPECT_EQ(font.families(), designed);
  }
  QFont whole = font;
  whole.setFamilies(designed);
  const QString lines[] = {
      QStringLiteral(
          "nur benannte &SVG-Farben \u00e4\u00f6\u00fc\u00df 360\u00ba rgb(255,255,255)"),
      QStringLiteral(
          "\u03a9\u0416 \u4e2d\u6587 \ud55c\uad6d\uc5b4 \u05e2\u05d1\u05e8\u05d9\u05ea "
          "\u0627\u0644\u0639\u0631\u0628\u064a\u0629 \u0939\u093f\u0928\u094d\u0926\u0940 "
          "\u0e44\u0e17\u0e22 \u2713\u2605\u266b\u2211\u2260\u221e \u20b9 \u2603 \u10e5 \u0540")};
  const auto draw = [](const QFont& f, const QString& text) {
    QImage image(900, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(f);
    painter.drawText(2, 17, text);
    return image;
  };
  for (const QString& text : lines)
    EXPECT_TRUE(draw(font, text) == draw(whole, text)) << text.toStdString();
}

TEST_F(CaptionFitTest, EveryCaptionsInkShowsWholeAndClearOfItsNeighbours) {
  TsvgForm& f = form();
  for (QWidget* control : Captioned()) {
    const std::string name = Name(control);
    const QRect ink = CaptionInk(control);
    // Inside the part of its box that its parents show...
    EXPECT_TRUE(VisiblePart(control).contains(ink))
        << name << ": ink " << Describe(ink) << ", shown " << Describe(VisiblePart(control));
    // ... and under no other control of the same parent.
    const QRect inParent = ink.translated(control->pos());
    for (QWidget* other :
         control->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (other == control || !other->isVisible()) continue;
      // The labels over the strips are stacked one caption under the other.
      if (control->parentWidget() == f.RightPanel && qobject_cast<QLabel*>(other)) continue;
      EXPECT_FALSE(other->geometry().intersects(inParent)) << name << " runs under " << Name(other);
    }
  }
  // The captioned controls of the top bar keep clear of one another.
  const std::vector<QWidget*> topBar = {f.AchromLabel, f.AchromImage, f.AllRButton,
                                        f.NetRButton,  f.svgRButton,  f.ExitButton};
  for (std::size_t i = 0; i < topBar.size(); ++i)
    for (std::size_t j = i + 1; j < topBar.size(); ++j)
      EXPECT_FALSE(topBar[i]->geometry().intersects(topBar[j]->geometry()))
          << Name(topBar[i]) << " and " << Name(topBar[j]);
}

// The caption drawn whole is what the control paints where it shows, so the test above judges
// what the screen shows.
TEST_F(CaptionFitTest, CaptionDrawnWholeIsWhatTheControlPaints) {
  for (QWidget* control : Captioned()) {
    // A push button's face is shaded: its caption cannot be told from it by colour alone.
    if (qobject_cast<QPushButton*>(control)) continue;
    const QImage alone = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect room = CaptionLineOf(control).room.intersected(alone.rect());
    const QRgb background = MostCommonColour(alone, room);
    QRect painted;
    for (int y = room.top(); y <= room.bottom(); ++y)
      for (int x = room.left(); x <= room.right(); ++x)
        if ((alone.pixel(x, y) | 0xFF000000) != background) painted |= QRect(x, y, 1, 1);
    EXPECT_EQ(Describe(painted), Describe(CaptionInk(control).intersected(room))) << Name(control);
  }
}

// The window in Liberation Sans, the face the layout's boxes were measured in: any change of a
// pixel shows here, except that the text is compared by where its ink lies and how much of it
// there is, which holds across font renderer versions. On a difference the grab is saved beside
// the test for a look.
TEST_F(CaptionFitTest, LiberationWindowMatchesTheReference) {
  std::vector<TextArea> text;
  for (QWidget* control : Captioned()) {
    // Another renderer may shade a pixel or two beyond today's ink; the control clips it.
    const QRect area = CaptionInk(control).adjusted(-2, -2, 2, 2) & control->rect();
    text.push_back({QRect(control->mapTo(&form(), area.topLeft()), area.size()), Name(control)});
  }
  const QImage reference(QStringLiteral(FARBKREIS_SOURCE_DIR "/tests/app/liberation_window.png"));
  ASSERT_FALSE(reference.isNull());
  const QImage shot = form().grab().toImage();
  const std::vector<std::string> differences = PictureDifferences(reference, shot, text);
  if (!differences.empty())
    shot.save(QStringLiteral(FARBKREIS_BINARY_DIR "/liberation_window.actual.png"));
  for (const std::string& difference : differences) ADD_FAILURE() << difference;
  if (!differences.empty())
    ADD_FAILURE() << "see " FARBKREIS_BINARY_DIR "/liberation_window.actual.png";
}

}  // namespace
