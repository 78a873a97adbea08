/*
 * Builds a palette in two passes, first one colour per role for all states, then greyed exceptions
 * for disabled controls, and makes it the application's together with the Fusion style.
 */
#include "platform/qt/designed_look.h"

#include <QApplication>
#include <QStyleFactory>
#include <utility>

QPalette DesignedPalette() {
  const QColor face(239, 239, 239);
  const QColor text = Qt::black;
  const QColor white = Qt::white;
  QPalette palette;
  // Alpha 128 of 255 leaves placeholder text about half opaque, so it greys against whatever field
  // lies behind it.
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
  // `All` covers the active, inactive and disabled groups, so the window keeps its colours when it
  // loses the focus.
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
  // Must follow the loop over `All`, which would overwrite these greys. Roles not listed keep
  // their common colour: a disabled field's Base goes from white to the face's 239, while its
  // Window stays 239, so the field blends into the frame.
  for (const auto& [role, colour] : disabled) palette.setColor(QPalette::Disabled, role, colour);
  return palette;
}

void UseDesignedLook() {
  // An explicit style wins over QT_STYLE_OVERRIDE; the palette over the platform theme's.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(DesignedPalette());
}
