#include "platform/qt/designed_look.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <cstdlib>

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

QPalette DesignedPalette() {
  const QColor face(239, 239, 239);
  const QColor text = Qt::black;
  const QColor white = Qt::white;
  QPalette palette;
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::WindowText, text},
      {QPalette::Button, face},
      {QPalette::Light, white},
      {QPalette::Midlight, QColor(202, 202, 202)},
      {QPalette::Dark, QColor(159, 159, 159)},
      {QPalette::Mid, QColor(184, 184, 184)},
      {QPalette::Text, text},
      {QPalette::BrightText, white},
      {QPalette::ButtonText, text},
      {QPalette::Base, white},
      {QPalette::Window, face},
      {QPalette::Shadow, QColor(118, 118, 118)},
      {QPalette::Highlight, QColor(48, 140, 198)},
      {QPalette::HighlightedText, white},
      {QPalette::Link, QColor(0, 0, 255)},
      {QPalette::LinkVisited, QColor(255, 0, 255)},
      {QPalette::AlternateBase, QColor(247, 247, 247)},
      {QPalette::NoRole, text},
      {QPalette::ToolTipBase, QColor(255, 255, 220)},
      {QPalette::ToolTipText, text},
      {QPalette::PlaceholderText, QColor(0, 0, 0, 128)},
  };
  for (const auto& [role, colour] : roles) palette.setColor(QPalette::All, role, colour);
  // A disabled control greys out; nothing in the window is disabled, but a message box may be.
  const QColor greyedText(190, 190, 190);
  const std::pair<QPalette::ColorRole, QColor> disabled[] = {
      {QPalette::WindowText, greyedText},
      {QPalette::Text, greyedText},
      {QPalette::ButtonText, greyedText},
      {QPalette::Dark, greyedText},
      {QPalette::Base, face},
      {QPalette::Shadow, QColor(177, 177, 177)},
      {QPalette::Highlight, QColor(145, 145, 145)},
  };
  for (const auto& [role, colour] : disabled) palette.setColor(QPalette::Disabled, role, colour);
  return palette;
}

void UseDesignedLook() {
  // An explicit style wins over QT_STYLE_OVERRIDE; the palette over the platform theme's.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(DesignedPalette());
}

void LeaveOutDesktopPlatformTheme() {
  // Everything a platform theme gives a window (palette, style, fonts, icons, the message
  // boxes' button order) the window replaces or has no use for, yet the gtk3 theme loads all
  // of GTK 3 with its theme and settings, which makes start-up much slower and larger, and with
  // no X display for GTK to open (-platform offscreen) GTK ends the program. What the window
  // takes from the desktop comes from the platform plugin, not from the theme, and stays: the
  // scale factor (Xft.dpi, QT_SCALE_FACTOR), the keyboard layout, the cursor theme and size (on
  // X11 from the X resources and XSETTINGS; on Wayland only from XCURSOR_THEME and XCURSOR_SIZE,
  // which the gtk3 theme would fill in from GNOME's settings where the session left them unset).
  // The desktop's double-click interval does not reach Qt without a theme, and need not: the
  // window takes a second press as a press like any other. So every desktop gets the built-in
  // theme a session with no desktop gets, and the message boxes look alike everywhere.
  QGuiApplication::setDesktopSettingsAware(false);
  unsetenv("QT_QPA_PLATFORMTHEME");
}

void UseDesignedRadioLayout(QRadioButton& button) {
  // One style for every radio button, gone with the application.
  static QPointer<QStyle> style;
  if (!style) {
    style = new DesignedRadioStyle;
    style->setParent(QCoreApplication::instance());
  }
  button.setStyle(style);
}
