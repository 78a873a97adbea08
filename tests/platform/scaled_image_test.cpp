// An image control on a screen with more device pixels than window pixels: every device pixel
// shows the picture pixel that a press there reads, at uneven ratios too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <optional>

#include "platform/qt/device_pixels.h"
#include "platform/qt/image_control.h"
#include "platform/qt/mouse_router.h"

namespace {

// The ratio must be known before QApplication exists; tests/qt_test_main.cpp creates it in
// main(), after this initialiser has run.
[[maybe_unused]] const bool kScaleFactorSet = [] {
  setenv("QT_SCALE_FACTOR", "1.25", 1);
  unsetenv("QT_ENABLE_HIGHDPI_SCALING");
  return true;
}();

const QColor kBackground(10, 20, 30);
// The image sits in a panel, as the strips do: the panel's corner lies between device pixels
// at uneven ratios, and so do the image's edges (9 · 1.25 = 11.25, 14 · 1.25 = 17.5).
const QRect kPanelRect(5, 2, 20, 20);
const QRect kImageRect(9, 7, 5, 7);  // in the window

// A picture whose pixels each have a colour of their own: red is x, green is y.
QImage CoordinatePicture(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(x, y, 200));
  return picture;
}

class ScaledImageTest : public ::testing::Test {
 protected:
  ScaledImageTest() {
    window_.setFixedSize(30, 24);
    window_.setAutoFillBackground(true);
    QPalette palette = window_.palette();
    palette.setColor(QPalette::Window, kBackground);
    window_.setPalette(palette);
    auto* panel = new QWidget(&window_);
    panel->setGeometry(kPanelRect);
    image_ = new TImage(panel);
    image_->setGeometry(kImageRect.translated(-kPanelRect.topLeft()));
    image_->SetPicture(CoordinatePicture(kImageRect.size()));
  }

  // The window drawn at `ratio` device pixels per window pixel.
  QImage Render(qreal ratio) {
    QImage shot(DeviceEdge(window_.width(), ratio), DeviceEdge(window_.height(), ratio),
                QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    shot.fill(Qt::magenta);
    window_.render(&shot);
    return shot;
  }

  QWidget window_;
  TImage* image_;
};

TEST_F(ScaledImageTest, EveryDevicePixelShowsThePixelOfItsWindowPixel) {
  for (const qreal ratio : {1.0, 1.25, 1.4, 1.5, 1.75, 2.0, 2.25}) {
    SCOPED_TRACE(ratio);
    const QImage shot = Render(ratio);
    int wrong = 0;
    for (int dy = 0; dy < shot.height(); ++dy) {
      for (int dx = 0; dx < shot.width(); ++dx) {
        const QPoint pixel(LogicalPixel(dx, ratio), LogicalPixel(dy, ratio));
        const QRgb expected = kImageRect.contains(pixel)
                                  ? image_->Picture().pixel(pixel - kImageRect.topLeft())
                                  : kBackground.rgb();
        if (shot.pixel(dx, dy) != expected && ++wrong <= 3)
          ADD_FAILURE() << "device pixel (" << dx << ", " << dy << ") shows " << std::hex
                        << shot.pixel(dx, dy) << ", not " << expected;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(ScaledImageTest, APressReadsThePixelTheScreenShowsThere) {
  // Presses at each device pixel of the window, as the window system sends them: the device
  // position divided by the ratio.
  std::optional<QPoint> pressed;
  MouseRouter router(&window_);
  MouseHandlers handlers;
  handlers.down = [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    pressed = QPoint(x, y);
  };
  router.SetHandlers(image_, handlers);
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  const qreal ratio = window_.devicePixelRatioF();
  ASSERT_EQ(ratio, 1.25);
  const QImage shot = window_.grab().toImage();
  QWindow* handle = window_.windowHandle();
  int wrong = 0;
  for (int dy = 0; dy < shot.height(); ++dy) {
    for (int dx = 0; dx < shot.width(); ++dx) {
      const QPointF position(dx / ratio, dy / ratio);
      pressed.reset();
      for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, position, handle->mapToGlobal(position), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
      }
      const QRgb shown = shot.pixel(dx, dy);
      const QRgb read = pressed ? image_->Picture().pixel(*pressed) : kBackground.rgb();
      if (read != shown && ++wrong <= 3)
        ADD_FAILURE() << "device pixel (" << dx << ", " << dy << ") shows " << std::hex << shown
                      << ", a press reads " << read;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
