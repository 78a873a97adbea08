#pragma once
// The chart, the grey line and the strips show exact colours; the frame around them keeps the
// one light face it was designed in, whatever colour scheme, style or contrast setting the
// desktop asks for. Captions and read-outs are laid out dark on light for that face. The
// desktop's platform theme is left out before Qt starts (desktop_theme.h); the radio buttons'
// caption has its place from designed_radio_style.h.

#include <QPalette>

// The light face as fixed colours: black text on a light grey face, white fields.
QPalette DesignedPalette();

// Gives the application the Fusion style and the designed palette. Call it once the
// QApplication exists and before any window is made.
void UseDesignedLook();
