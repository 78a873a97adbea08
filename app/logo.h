#pragma once
// The program's mark, painted with Qt GUI alone so that the window and the build-time icon
// painter share it.

#include <QImage>

// A ring of twelve hues around a grey centre, on a transparent ground, size × size pixels.
QImage LogoMark(int size);
