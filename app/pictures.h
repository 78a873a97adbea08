#pragma once
// The window's fixed pictures, each the size of its control (app/form_layout.h).

#include <QIcon>
#include <QImage>

// The frame the grey line's end shows through.
QImage LimitPicture();
// The black frame behind the four strips.
QImage BorderPicture();
// The program's mark (app/logo.h) on the top bar's Cream.
QImage LogoPicture();
// The window and program icon, 16, 32 and 48 pixels.
QIcon ProgramIcon();
