#include "platform/qt/mouse_router.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "platform/qt/device_pixels.h"

MouseRouter::MouseRouter(QWidget* window)
    : QObject(window),
      window_(window),
      wayland_(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
  // The window's native handle may not exist yet; watching the application lets the router
  // pick out that window's events whenever it is created.
  qApp->installEventFilter(this);
}

MouseRouter::~MouseRouter() {
  qApp->removeEventFilter(this);
}

void MouseRouter::SetHandlers(QWidget* control, MouseHandlers handlers) {
  handlers_[control] = std::move(handlers);
}

bool MouseRouter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::WindowBlocked) {
    // A modal box took the pointer: the capture ends as it would on the desktop.
    capture_ = nullptr;
    return false;
  }
  if (!watched->isWindowType() || watched != window_->windowHandle()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      Route(static_cast<QMouseEvent*>(event));
      break;
    default:
      break;  // a double click arrives as a second press first; nothing more to do
  }
  return false;
}

QPoint MouseRouter::WindowPixel(QPointF windowPos) const {
  const qreal ratio = window_->devicePixelRatioF();
  // Under Wayland a window's frame margins are the title bar and border that Qt draws itself
  // into the window's surface (none where the compositor draws them); elsewhere they are the
  // window manager's, outside what the window draws.
  QMargins margins;
  if (wayland_ && window_->windowHandle()) margins = window_->windowHandle()->frameMargins();
  return QPoint(PointerPixel(windowPos.x(), margins.left(), ratio),
                PointerPixel(windowPos.y(), margins.top(), ratio));
}

QWidget* MouseRouter::ControlAt(QPoint pixel) const {
  if (!window_->rect().contains(pixel)) return nullptr;
  QWidget* child = window_->childAt(pixel);
  return child ? child : window_;
}

void MouseRouter::Route(QMouseEvent* event) {
  const QPoint pixel = WindowPixel(event->position());
  QWidget* target = capture_ ? capture_.data() : ControlAt(pixel);
  if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton && !capture_)
    capture_ = target;
  if (event->type() == QEvent::MouseButtonRelease && event->button() == Qt::LeftButton)
    capture_ = nullptr;
  if (!target) return;

  const auto found = handlers_.find(target);
  if (found == handlers_.end()) return;
  const QPoint local = pixel - target->mapTo(window_, QPoint(0, 0));
  const int x = local.x();
  const int y = local.y();
  const MouseHandlers& handlers = found->second;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (handlers.down) handlers.down(event->button(), event->modifiers(), x, y);
      break;
    case QEvent::MouseMove:
      if (handlers.move) handlers.move(event->modifiers(), x, y);
      break;
    default:
      if (handlers.up) handlers.up(event->button(), event->modifiers(), x, y);
      break;
  }
}
