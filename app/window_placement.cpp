#include "app/window_placement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// One axis: the centred start when the frame fits, else the area's start.
int AxisStart(int areaStart, int areaLength, int centredStart, int frameLength) {
  return frameLength <= areaLength ? centredStart : areaStart;
}

// Watches the window until the window manager has framed it, then puts the frame in its place
// once and goes away, so that it never fights the user moving the window later.
class FramedPlacement : public QObject {
 public:
  FramedPlacement(QWidget& window, const QRect& available)
      : QObject(&window), window_(window), available_(available) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || (event->type() != QEvent::Move && event->type() != QEvent::Show))
      return false;
    const QWindow* handle = window_.windowHandle();
    // No frame yet, or no window manager at all: the first placement stands.
    if (!handle || handle->frameMargins().isNull()) return false;
    window_.removeEventFilter(this);
    const QPoint wanted = FramePosition(available_, window_.size(), handle->frameMargins());
    if (window_.frameGeometry().topLeft() != wanted) window_.move(wanted);
    deleteLater();
    return false;
  }

 private:
  QWidget& window_;
  QRect available_;
};

}  // namespace

QPoint FramePosition(const QRect& available, const QSize& client, const QMargins& frame) {
  // Centred: the client area's centre on the free area's centre, the frame then hanging from
  // that corner.
  const QPoint centred = available.center() - QRect(QPoint(), client).center();
  return {AxisStart(available.left(), available.width(), centred.x(),
                    client.width() + frame.left() + frame.right()),
          AxisStart(available.top(), available.height(), centred.y(),
                    client.height() + frame.top() + frame.bottom())};
}

void PlaceOnScreen(QWidget& window, const QRect& available) {
  // QWidget::move places a window's frame; before it is shown the frame counts as nothing.
  window.move(FramePosition(available, window.size(), QMargins()));
  new FramedPlacement(window, available);
}
