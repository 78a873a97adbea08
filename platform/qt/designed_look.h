#pragma once
// The chart, the grey line and the strips show exact colours; the frame around them keeps the
// one light face it was designed in, whatever colour scheme, style or contrast setting the
// desktop asks for. Captions and read-outs are laid out dark on light for that face.

#include <QPalette>

class QRadioButton;

// The light face as fixed colours: black text on a light grey face, white fields.
QPalette DesignedPalette();

// Keeps Qt from loading a desktop's platform theme: the one QT_QPA_PLATFORMTHEME names and the
// one the desktop's name in XDG_CURRENT_DESKTOP asks for (gtk3 under GNOME and Xfce, kde under
// Plasma). Call it before the QApplication exists. Qt's own -platformtheme option, given on the
// command line of one run, still loads the theme it names.
void LeaveOutDesktopPlatformTheme();

// Gives the application the Fusion style and the designed palette. Call it once the
// QApplication exists and before any window is made.
void UseDesignedLook();

// Lays `button` out as the window was designed: its caption begins a whole label spacing clear
// of the indicator, where Qt 6.4 to 6.8 put it (Qt 6.11's Fusion begins it a pixel nearer), and
// the focus frame and the part that takes a click follow the caption. The indicator, the
// button's size and everything else stay Fusion's. Call it before the button is measured.
void UseDesignedRadioLayout(QRadioButton& button);
