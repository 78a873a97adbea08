#include "platform/qt/window_states.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSize>
#include <QWidget>

namespace {

// Qt's Wayland client applies a compositor's configure in a queued call on its platform window,
// and no Qt version keeps a fixed-size window right by itself. Qt 6.4 bounds the configured
// size by the window's minimum and maximum, and Qt 6.11 lays the window out for the fixed size
// while the configured one is larger: a compositor disconnects a client whose maximised window
// keeps another size, or shows it broken. Qt 6.8 applies the configured size as it is, also one
// the compositor merely proposes in the normal state (KWin proposes its frame's size when the
// window's border is turned off, sway the size of a `resize set`), and the fixed-size window
// then grows. (Measured with the title-bar test on weston for each version, and with KWin 6.3
// and sway 1.10 on 6.8.)
//
// So the bounds open around each such call, and after it:
// - a window maximised or full screen keeps them open: restoring gives back the size it had
//   before, and then the fixed bounds;
// - a window no larger than its fixed size gets them back at once. A smaller size is Qt 6.11's
//   own: it sizes a window left to choose its size as if its title bar were not there yet;
// - a larger window waits for its state. Qt 6.4 reports the new state before the call returns,
//   later versions only the new size: their state comes through Qt's queue of window-system
//   events, which the event loop serves after the queued calls of a turn, so two turns later
//   it has arrived. Still not maximised nor full screen, the size was only proposed, and the
//   window takes its fixed size again.
// Opening and closing each send the size hints at once, so outside those calls the compositor
// sees a fixed-size window in its normal state.
class WaylandStateSize : public QObject {
 public:
  WaylandStateSize(QWidget& window, const QSize& size)
      : QObject(&window), window_(window), size_(size) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MetaCall || inside_ ||
        !watched->inherits("QtWaylandClient::QWaylandWindow"))
      return false;
    inside_ = true;
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    watched->event(event);
    if (!MaximisedOrFullScreen()) {
      if (Larger())
        FixUnlessMaximisedTwoTurnsLater();
      else
        window_.setFixedSize(size_);
    }
    inside_ = false;
    return true;
  }

 private:
  bool MaximisedOrFullScreen() const {
    return (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
  }
  bool Larger() const {
    return window_.width() > size_.width() || window_.height() > size_.height();
  }
  void FixUnlessMaximised() {
    if (!MaximisedOrFullScreen()) window_.setFixedSize(size_);
  }
  // Queued twice: a turn of the event loop may serve its queued calls before the window-system
  // events, so a call queued once may still come before the new state; twice, it comes after.
  void FixUnlessMaximisedTwoTurnsLater() {
    QMetaObject::invokeMethod(
        this,
        [this] {
          QMetaObject::invokeMethod(
              this, [this] { FixUnlessMaximised(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
  }

  QWidget& window_;
  QSize size_;
  bool inside_ = false;  // a call made from inside the call above goes as it is
};

}  // namespace

void FixSizeOutsideMaximised(QWidget& window, const QSize& size) {
  window.setFixedSize(size);
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    new WaylandStateSize(window, size);
}
