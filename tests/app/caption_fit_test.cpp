// Every caption shows whole, inside its box and clear of its neighbours, in whichever sans-serif
// face fontconfig gives. ctest runs this once with DejaVu Sans only and once with Liberation
// Sans (FONTCONFIG_FILE); FARBKREIS_EXPECTED_FONT names the face the run must see.
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/qt/image_control.h"
#include "readout/status_panels.h"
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

// Where a control draws its caption, in its parent's coordinates.
QRect CaptionRect(QWidget* control) {
  QStyleOptionButton option;
  option.initFrom(control);
  QString text;
  QRect room;
  if (auto* label = qobject_cast<QLabel*>(control)) {
    text = label->text();
    room = label->contentsRect();
    // The indent moves the text away from the side it is aligned to; the labels without a
    // frame leave it unset, which means none.
    const int indent = std::max(0, label->indent());
    if (label->alignment() & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (label->alignment() & Qt::AlignRight) room.setRight(room.right() - indent);
  } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
    text = radio->text().remove('&');
    room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    text = button->text().remove('&');
    room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  // Only the width matters: a line's height includes leading that no glyph fills.
  const QSize size(control->fontMetrics().horizontalAdvance(text), room.height());
  const Qt::Alignment alignment = qobject_cast<QLabel*>(control)
                                      ? qobject_cast<QLabel*>(control)->alignment()
                                      : Qt::AlignLeft | Qt::AlignVCenter;
  // A caption wider than its room would spill out of it; the rect shows by how much.
  QRect drawn = QStyle::alignedRect(Qt::LeftToRight, alignment, size, room);
  if (size.width() > room.width()) drawn.moveLeft(room.left());
  return drawn.translated(control->pos());
}

// A control's name for messages; the status bar's panels are known by their text.
std::string Name(const QWidget* control) {
  if (!control->objectName().isEmpty()) return control->objectName().toStdString();
  if (auto* label = qobject_cast<const QLabel*>(control))
    return "panel \"" + label->text().toStdString() + "\"";
  return "a blank panel";
}

// Every control that shows a caption, the status bar's panels included.
std::vector<QWidget*> CaptionedControls(TsvgForm& f) {
  std::vector<QWidget*> captioned = {f.AchromLabel, f.AllRButton, f.NetRButton,
                                     f.svgRButton,  f.ExitButton, f.SVGLabel,
                                     f.sortLabel,   f.nachLabel,  f.HSILabel};
  for (int i = 0; i < f.StatusBar->PanelCount(); ++i)
    if (qobject_cast<QLabel*>(f.StatusBar->PanelWidget(i)))
      captioned.push_back(f.StatusBar->PanelWidget(i));
  return captioned;
}

class CaptionFitTest : public FormTest {
 protected:
  void SetUp() override {
    UseShippedColors();
    OpenForm();
    ShowWidestReadout(form().StatusBar);
  }
};

TEST_F(CaptionFitTest, WindowUsesTheFaceOfThisRun) {
  const char* expected = std::getenv("FARBKREIS_EXPECTED_FONT");
  if (!expected) GTEST_SKIP() << "FARBKREIS_EXPECTED_FONT names the face when ctest runs this";
  EXPECT_EQ(QFontInfo(form().font()).family().toStdString(), expected);
}

TEST_F(CaptionFitTest, EveryCaptionShowsWholeInsideItsBoxAndClearOfItsNeighbours) {
  TsvgForm& f = form();
  for (QWidget* control : CaptionedControls(f)) {
    const std::string name = Name(control);
    const QRect caption = CaptionRect(control);
    // Whole and inside its own box...
    EXPECT_TRUE(control->geometry().contains(caption)) << name;
    // ... which its parent shows...
    EXPECT_GE(caption.left(), 0) << name;
    EXPECT_LE(caption.right(), control->parentWidget()->width() - 1) << name;
    // ... and no other control of the same parent covers.
    for (QWidget* other :
         control->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (other == control || !other->isVisible()) continue;
      // The labels over the strips are stacked one caption under the other.
      if (control->parentWidget() == f.RightPanel && qobject_cast<QLabel*>(other)) continue;
      EXPECT_FALSE(other->geometry().intersects(caption)) << name << " runs under " << Name(other);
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

// The window in Liberation Sans, the face the layout's boxes were measured in: any change of a pixel
// shows here, except that the text is compared by where its ink lies and how much of it there
// is, which holds across font renderer versions. On a difference the grab is saved beside the
// test for a look.
TEST_F(CaptionFitTest, LiberationWindowMatchesTheReference) {
  std::vector<TextArea> text;
  for (QWidget* control : CaptionedControls(form())) {
    // A glyph may reach a pixel or two past its advance; the control clips it.
    const QRect area = CaptionRect(control).adjusted(-2, 0, 2, 0) & control->geometry();
    text.push_back({QRect(control->parentWidget()->mapTo(&form(), area.topLeft()), area.size()),
                    Name(control)});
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
