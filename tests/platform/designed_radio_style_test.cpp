// A radio button laid out as designed: its caption a whole label spacing clear of the
// indicator, the focus frame around the caption, and a click taken wherever that frame is, in
// either writing direction.
#include "platform/qt/designed_radio_style.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 20;
// No accelerator: whether one is underlined is the platform's choice, not the layout's.
const QString kCaption = QStringLiteral("Farbkreis+Graulinie");

struct Layout {
  const char* name;
  Qt::LayoutDirection direction;
};
constexpr Layout kLayouts[] = {{"left to right", Qt::LeftToRight},
                               {"right to left", Qt::RightToLeft}};

std::unique_ptr<QRadioButton> MakeButton(Qt::LayoutDirection direction) {
  auto button = std::make_unique<QRadioButton>(kCaption);
  UseDesignedRadioLayout(*button);
  button->setLayoutDirection(direction);
  button->setGeometry(0, 0, kWidth, kHeight);
  return button;
}

// Where a button of either direction has its parts, from the style's sizes alone.
struct Places {
  explicit Places(const QRadioButton& button) {
    const QStyle& style = *button.style();
    const int indicator = style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button);
    const int clear =
        indicator + style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    ltr = button.layoutDirection() == Qt::LeftToRight;
    room = ltr ? QRect(clear, 0, kWidth - clear, kHeight) : QRect(0, 0, kWidth - clear, kHeight);
    besideIndicator = ltr ? QRect(indicator, 0, kWidth - indicator, kHeight)
                          : QRect(0, 0, kWidth - indicator, kHeight);
  }
  bool ltr;
  QRect room;             // the caption's: after the indicator and a whole label spacing
  QRect besideIndicator;  // the gap and the room, where only the caption and its frame go
};

// The button as its style draws it, with or without the focus a key gave it.
QImage Draw(const QRadioButton& button, bool focused) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.state |= QStyle::State_Off;
  if (focused) option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  QImage image(button.size(), QImage::Format_RGB32);
  image.fill(button.palette().window().color());
  QPainter painter(&image);
  painter.setLayoutDirection(button.layoutDirection());
  button.style()->drawControl(QStyle::CE_RadioButton, &option, &painter, &button);
  return image;
}

// The columns where two pictures of one size differ, as a rectangle one row high.
QRect DifferingColumns(const QImage& a, const QImage& b) {
  QRect columns;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) columns |= QRect(x, 0, 1, 1);
  return columns;
}

std::string Describe(const QRect& r) {
  return "columns " + std::to_string(r.left()) + " to " + std::to_string(r.right());
}

std::string DescribeBox(const QRect& r) {
  return Describe(r) + ", rows " + std::to_string(r.top()) + " to " + std::to_string(r.bottom());
}

TEST(DesignedRadioLayoutTest, CaptionBeginsAWholeLabelSpacingClearOfTheIndicator) {
  for (const Layout& layout : kLayouts) {
    const auto button = MakeButton(layout.direction);
    const Places places(*button);

    // The caption as a plain line of text drawn in its room, beside what the button paints.
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage line(shown.size(), QImage::Format_RGB32);
    line.fill(shown.pixel(places.ltr ? kWidth - 1 : 0, 0));
    {
      QPainter painter(&line);
      painter.setLayoutDirection(layout.direction);
      painter.setFont(button->font());
      painter.setPen(button->palette().windowText().color());
      painter.drawText(
          places.room,
          (places.ltr ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter,
          kCaption);
    }
    const QRect beside = places.besideIndicator;
    EXPECT_TRUE(shown.copy(beside) == line.copy(beside))
        << layout.name << ": the caption is not where a line at " << Describe(places.room)
        << " would be; they differ in "
        << Describe(DifferingColumns(shown.copy(beside), line.copy(beside))
                        .translated(beside.left(), 0));

    // The style reports the room it draws in, so that measuring the caption agrees with it.
    QStyleOptionButton option;
    option.initFrom(button.get());
    option.text = button->text();
    EXPECT_EQ(DescribeBox(button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option,
                                                          button.get())),
              DescribeBox(places.room))
        << layout.name;
  }
}

TEST(DesignedRadioLayoutTest, FocusFrameSurroundsTheCaptionAndTakesClicks) {
  for (const Layout& layout : kLayouts) {
    const auto button = MakeButton(layout.direction);
    const Places places(*button);
    const bool ltr = places.ltr;

    // What focus adds beside the indicator is the frame: three pixels out from the caption's
    // line on either side.
    const QRect beside = places.besideIndicator;
    const QRect frame =
        DifferingColumns(Draw(*button, true).copy(beside), Draw(*button, false).copy(beside))
            .translated(beside.left(), 0);
    const int captionStart = ltr ? places.room.left() : places.room.right();
    EXPECT_EQ(ltr ? frame.left() : frame.right(), ltr ? captionStart - 3 : captionStart + 3)
        << layout.name << ": the frame is at " << Describe(frame) << ", the caption from column "
        << captionStart;
    const int captionWidth = QFontMetrics(button->font()).horizontalAdvance(kCaption);
    EXPECT_NEAR(frame.width(), captionWidth + 6, 1) << layout.name << ": " << Describe(frame);

    // A click on the frame's far column takes; one column past it does not.
    button->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(button.get()));
    const int farColumn = ltr ? frame.right() : frame.left();
    const int past = ltr ? farColumn + 1 : farColumn - 1;
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(past, kHeight / 2));
    EXPECT_FALSE(button->isChecked()) << layout.name << ": a click at column " << past;
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(farColumn, kHeight / 2));
    EXPECT_TRUE(button->isChecked()) << layout.name << ": a click at column " << farColumn;
  }
}

}  // namespace
