// The router's capture rules on a bare window: only the left button captures, a capture
// follows the pointer out of the window, and a modal box ends it.
#include "platform/qt/mouse_router.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <string>
#include <utility>
#include <vector>

namespace {

using Events = std::vector<std::string>;

class MouseRouterTest : public ::testing::Test {
 protected:
  MouseRouterTest() {
    window_.setFixedSize(100, 70);
    left_ = new QWidget(&window_);
    left_->setGeometry(10, 10, 30, 30);
    right_ = new QWidget(&window_);
    right_->setGeometry(50, 10, 30, 30);
    mute_ = new QWidget(&window_);  // a control without handlers, like a label
    mute_->setGeometry(10, 50, 30, 10);
    router_ = new MouseRouter(&window_);
    Record(&window_, "window");
    Record(left_, "left");
    Record(right_, "right");
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  ~MouseRouterTest() override {
    // QTest remembers held buttons for the rest of the process.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
      QTest::mouseRelease(Handle(), button, Qt::NoModifier, QPoint(-5, -5));
  }

  void Record(QWidget* control, const std::string& name) {
    const auto note = [this, name](const char* what, int x, int y) {
      std::string event = name;
      event.append(" ").append(what).append(" ").append(std::to_string(x));
      event.append(",").append(std::to_string(y));
      events_.push_back(event);
    };
    MouseHandlers handlers;
    handlers.down = [=](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
      note("down", x, y);
    };
    handlers.move = [=](Qt::KeyboardModifiers, int x, int y) { note("move", x, y); };
    handlers.up = [=](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { note("up", x, y); };
    router_->SetHandlers(control, handlers);
  }

  QWindow* Handle() { return window_.windowHandle(); }
  // The pointer moves to where a button goes down or up, as it does on a desktop (and as
  // QTest would add by itself).
  void Press(QPoint p, Qt::MouseButton button) {
    Move(p);
    QTest::mousePress(Handle(), button, Qt::NoModifier, p);
  }
  void Release(QPoint p, Qt::MouseButton button) {
    Move(p);
    QTest::mouseRelease(Handle(), button, Qt::NoModifier, p);
  }
  void Move(QPoint p) { QTest::mouseMove(Handle(), p); }

  // The events the handlers saw since the last call.
  Events Take() { return std::exchange(events_, {}); }

  QWidget window_;
  QWidget* left_;
  QWidget* right_;
  QWidget* mute_;
  MouseRouter* router_;
  Events events_;
};

TEST_F(MouseRouterTest, LeftPressCapturesMovesAndReleaseWhereverThePointerGoes) {
  Press({15, 20}, Qt::LeftButton);
  Move({60, 20});  // over the other control
  Move({-20, 5});  // outside the window
  Move({95, 65});  // the window's own area
  Release({60, 30}, Qt::LeftButton);
  EXPECT_EQ(Take(),
            (Events{"left move 5,10", "left down 5,10", "left move 50,10", "left move -30,-5",
                    "left move 85,55", "left move 50,20", "left up 50,20"}));
  Move({60, 20});  // the capture is over
  EXPECT_EQ(Take(), (Events{"right move 10,10"}));
}

TEST_F(MouseRouterTest, RightAndMiddlePressesCaptureNothing) {
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(button);
    Press({15, 20}, button);
    Move({60, 20});
    Move({-20, 5});  // outside the window nobody hears of it
    Release({-20, 5}, button);
    Press({15, 20}, button);
    Release({60, 30}, button);
    EXPECT_EQ(Take(),
              (Events{"left move 5,10", "left down 5,10", "right move 10,10", "left move 5,10",
                      "left down 5,10", "right move 10,20", "right up 10,20"}));
  }
}

TEST_F(MouseRouterTest, MovesWithNoButtonGoToTheControlUnderThePointer) {
  Move({12, 11});
  Move({79, 39});
  Move({45, 5});   // uncovered: the window itself
  Move({15, 55});  // a control without handlers swallows it
  Move({-1, 5});
  EXPECT_EQ(Take(), (Events{"left move 2,1", "right move 29,29", "window move 45,5"}));
}

TEST_F(MouseRouterTest, LeftPressOnAControlWithoutHandlersCapturesForIt) {
  Press({15, 55}, Qt::LeftButton);
  Move({15, 20});
  Release({15, 20}, Qt::LeftButton);
  EXPECT_EQ(Take(), Events{});
}

TEST_F(MouseRouterTest, AModalBoxEndsTheCapture) {
  Press({15, 20}, Qt::LeftButton);
  {
    QDialog box(&window_);
    box.setModal(true);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  }
  // The box is gone, the left button still held: the pointer no longer belongs to the control.
  Release({60, 20}, Qt::LeftButton);
  EXPECT_EQ(Take(),
            (Events{"left move 5,10", "left down 5,10", "right move 10,10", "right up 10,10"}));
}

}  // namespace
