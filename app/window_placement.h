#pragma once
// Where the window opens. It is centred on the screen's free area, where the eye looks first,
// except where it does not fit: then its frame's top-left corner goes to the area's top-left
// corner on that axis, so that the title bar and the top bar stay within reach on a small
// screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// The frame's top-left corner for a client area of `client` pixels inside a frame of `frame`
// margins, on a screen whose free area is `available`.
QPoint FramePosition(const QRect& available, const QSize& client, const QMargins& frame);

// Moves `window` (not shown yet) to its place. The frame is not known until the window manager
// has framed the window; then the place is worked out once more, and the window moved if the
// frame turned out too large for the screen or the manager put it elsewhere.
void PlaceOnScreen(QWidget& window, const QRect& available);
