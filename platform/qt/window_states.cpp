#include "platform/qt/window_states.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSize>
#include <QWidget>

namespace {

bool MaximisedOrFullScreen(const QWidget& window) {
  return (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

// Qt 6.4's Wayland client applies a compositor's configure in a queued call on its platform
// window. There it bounds the configured size by the window's minimum and maximum, before the
// window learns its new state, and acknowledges it; a compositor then disconnects a client whose
// maximised window keeps another size. So the bounds open around each such call and close again
// after it unless the window has become maximised or full screen: opening and closing each send
// the size hints at once, so outside those calls the compositor sees a fixed-size window in its
// normal state. While maximised the window keeps open bounds; restoring gives back the size it
// had before, and then the fixed bounds.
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
    Open();
    watched->event(event);
    // From Qt 6.9 on the call leaves the new state among the window system's pending events
    // (Qt 6.4 and 6.8 delivered it before returning): deliver it before deciding. No Wayland
    // event is read meanwhile, so no other configure comes in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers);
    if (!MaximisedOrFullScreen(window_)) window_.setFixedSize(size_);
    inside_ = false;
    return true;
  }

 private:
  void Open() {
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }

  QWidget& window_;
  QSize size_;
  bool inside_ = false;  // a call that arrives while events are delivered above goes as it is
};

}  // namespace

void FixSizeOutsideMaximised(QWidget& window, const QSize& size) {
  window.setFixedSize(size);
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    new WaylandStateSize(window, size);
}
