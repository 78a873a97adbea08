#include "platform/qt/window_states.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QSize>
#include <QVersionNumber>
#include <QWidget>

namespace {

// Qt's Wayland client applies a compositor's configure in a queued call on its platform window.
// Qt 6.4 bounds the configured size there by the window's minimum and maximum and acknowledges
// it; Qt 6.11 lays the window out for the fixed size while the configured one is larger. Either
// way a compositor disconnects a client whose maximised window keeps another size, or shows it
// broken. Qt 6.8 applies the configured size as it is: there nothing of this is needed (measured
// with the title-bar test on weston for each). The versions in between behave as the nearer
// measured one.
bool ConfigureBoundedBySizeHints() {
  const QVersionNumber version = QLibraryInfo::version();
  return version < QVersionNumber(6, 8) || version >= QVersionNumber(6, 9);
}

// So the bounds open around each such call and close again after it unless the call has
// made the window maximised or full screen, or larger than its fixed size: Qt 6.4 delivers the
// new state before the call returns, later versions only the new size. A size below the fixed
// one is Qt 6.11's own: it sizes a window left to choose its size as if its title bar were not
// there yet, and the fixed bounds put that right. Opening and closing each send the size hints
// at once, so outside those calls the compositor sees a fixed-size window in its normal state.
// While maximised the window keeps open bounds; restoring gives back the size it had before,
// and then the fixed bounds.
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
    const bool maximised =
        (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    const bool larger = window_.width() > size_.width() || window_.height() > size_.height();
    if (!maximised && !larger) window_.setFixedSize(size_);
    inside_ = false;
    return true;
  }

 private:
  QWidget& window_;
  QSize size_;
  bool inside_ = false;  // a call made from inside the call above goes as it is
};

}  // namespace

void FixSizeOutsideMaximised(QWidget& window, const QSize& size) {
  window.setFixedSize(size);
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
      ConfigureBoundedBySizeHints())
    new WaylandStateSize(window, size);
}
