#pragma once
// A window of one fixed size that still takes the size a desktop gives it while maximised or
// full screen, and its own size again when restored. The user cannot resize it by dragging.

class QSize;
class QWidget;

// Gives `window` the fixed `size`. Under Wayland the compositor may maximise the window by
// itself (a shortcut, a menu, Qt's own title bar) and then insists on its own size: the window
// takes it for as long as the state lasts. A size the compositor only proposes for the normal
// state, the window declines.
void FixSizeOutsideMaximised(QWidget& window, const QSize& size);
