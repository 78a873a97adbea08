#pragma once
// Mouse delivery with the capture rules the window is built on. Qt grabs the mouse for the
// pressed widget whatever the button; here only the left button captures:
//  - a left press captures the mouse for the control under the pointer; until the left button
//    is released every move and the release go to that control, wherever the pointer is, with
//    coordinates relative to it;
//  - right and middle presses capture nothing: moves and releases go to the control under the
//    pointer, and nowhere when the pointer is outside the window;
//  - moves with no button held go to the control under the pointer.
// The router watches the window's native events and calls the handlers registered for the
// control that receives each event; a control without handlers (a label, a panel) swallows
// its events. Qt's own delivery goes on unchanged, so buttons still click. Positions are the
// window pixels that the screen shows under the pointer, at any scale (device_pixels.h).

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <unordered_map>

class QMouseEvent;
class QWidget;

struct MouseHandlers {
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> down;
  std::function<void(Qt::KeyboardModifiers, int x, int y)> move;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> up;
};

class MouseRouter : public QObject {
  Q_OBJECT

 public:
  explicit MouseRouter(QWidget* window);
  ~MouseRouter() override;

  // `control` is the window itself (its uncovered client area) or any widget inside it.
  void SetHandlers(QWidget* control, MouseHandlers handlers);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Route(QMouseEvent* event);
  // The window pixel under the pointer's hot spot: the one the screen shows there.
  QPoint WindowPixel(QPointF windowPos) const;
  QWidget* ControlAt(QPoint pixel) const;

  QWidget* window_;
  const bool wayland_;  // where Qt may draw the window's title bar into its own surface
  QPointer<QWidget> capture_;
  std::unordered_map<QWidget*, MouseHandlers> handlers_;
};
