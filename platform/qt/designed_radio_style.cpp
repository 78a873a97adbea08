#include "platform/qt/designed_radio_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace {

// Fusion, with a radio button's caption where the layout was measured. Qt's own styles find
// the places of a radio button's parts by asking themselves rather than their proxy, so the
// button is drawn here from its parts, placed by this style.
class DesignedRadioStyle : public QProxyStyle {
 public:
  DesignedRadioStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button && element == SE_RadioButtonContents) return Contents(*button, widget);
    if (button && element == SE_RadioButtonFocusRect) return FocusFrame(*button, widget);
    if (button && element == SE_RadioButtonClickRect)
      return FocusFrame(*button, widget) | Indicator(*button, widget);
    return QProxyStyle::subElementRect(element, option, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_RadioButton || !button) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    QStyleOptionButton part = *button;
    part.rect = Indicator(*button, widget);
    drawPrimitive(PE_IndicatorRadioButton, &part, painter, widget);
    part.rect = Contents(*button, widget);
    drawControl(CE_RadioButtonLabel, &part, painter, widget);
    if (button->state & State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(*button);
      focus.rect = FocusFrame(*button, widget);
      drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
  }

 private:
  QRect Indicator(const QStyleOptionButton& button, const QWidget* widget) const {
    return QProxyStyle::subElementRect(SE_RadioButtonIndicator, &button, widget);
  }

  // The rest of the button after the indicator and a whole label spacing; worked out left to
  // right, then mirrored for a right-to-left button.
  QRect Contents(const QStyleOptionButton& button, const QWidget* widget) const {
    const QRect indicator = visualRect(button.direction, button.rect, Indicator(button, widget));
    const int spacing = pixelMetric(PM_RadioButtonLabelSpacing, &button, widget);
    const QRect contents(indicator.left() + indicator.width() + spacing, button.rect.y(),
                         button.rect.width() - indicator.width() - spacing, button.rect.height());
    return visualRect(button.direction, button.rect, contents);
  }

  // A few pixels around the caption and its icon, inside the button; around the indicator for
  // a button with neither.
  QRect FocusFrame(const QStyleOptionButton& button, const QWidget* widget) const {
    if (button.icon.isNull() && button.text.isEmpty())
      return Indicator(button, widget).adjusted(1, 1, -1, -1);
    const QRect contents = visualRect(button.direction, button.rect, Contents(button, widget));
    const int alignment =
        Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    QRect text;
    QRect icon;
    if (!button.text.isEmpty())
      text = itemTextRect(button.fontMetrics, contents, alignment, button.state & State_Enabled,
                          button.text);
    if (!button.icon.isNull()) {
      const qreal ratio = widget ? widget->devicePixelRatio() : qApp->devicePixelRatio();
      icon = itemPixmapRect(contents, alignment,
                            button.icon.pixmap(button.iconSize, ratio, QIcon::Normal));
      if (!text.isEmpty()) text.translate(icon.right() + 4, 0);
    }
    const QRect frame = (icon | text).adjusted(-3, -2, 3, 2) & button.rect;
    return visualRect(button.direction, button.rect, frame);
  }
};

}  // namespace

void UseDesignedRadioLayout(QRadioButton& button) {
  // One style for every radio button, gone with the application.
  static QPointer<QStyle> style;
  if (!style) {
    style = new DesignedRadioStyle;
    style->setParent(QCoreApplication::instance());
  }
  button.setStyle(style);
}
