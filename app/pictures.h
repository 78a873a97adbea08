#pragma once
// The window's fixed pictures.

#include <QIcon>
#include <QImage>

// 64 × 6: the frame the grey line's end shows through.
QImage LimitPicture();
// 25 × 737: the black frame behind the four strips.
QImage BorderPicture();
// 26 × 25: the program's mark (app/logo.h) on the top bar's Cream.
QImage LogoPicture();
// The window and program icon, 16 and 32 pixels.
QIcon ProgramIcon();
