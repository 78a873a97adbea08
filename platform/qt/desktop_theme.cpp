#include "platform/qt/desktop_theme.h"

#include <QGuiApplication>
#include <cstdlib>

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
