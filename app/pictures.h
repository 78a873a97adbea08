#pragma once
// The window's fixed pictures, each the size of its control (app/form_layout.h).

#include <QIcon>
#include <QImage>

#include "platform/core/color.h"

// The two edge colours of the frames around the grey line's end and the strips.
constexpr TColor kSlateEdge = RGB(120, 129, 135);
constexpr TColor kRoseEdge = RGB(175, 158, 157);

// The frame the grey line's end shows through.
QImage LimitPicture();
// The black frame behind the four strips.
QImage BorderPicture();
// The program's mark (app/logo.h) on the top bar's Cream.
QImage LogoPicture();
// The window and program icon, 16, 32 and 48 pixels.
QIcon ProgramIcon();
