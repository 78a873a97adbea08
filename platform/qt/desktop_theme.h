#pragma once
// The window takes nothing from a desktop's platform theme (designed_look.h gives it its own
// style and palette), so no theme is loaded at all.

// Keeps Qt from loading a desktop's platform theme: the one QT_QPA_PLATFORMTHEME names and the
// one the desktop's name in XDG_CURRENT_DESKTOP asks for (gtk3 under GNOME and Xfce, kde under
// Plasma). Call it before the QApplication exists. Qt's own -platformtheme option, given on the
// command line of one run, still loads the theme it names.
void LeaveOutDesktopPlatformTheme();
