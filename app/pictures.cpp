#include "app/pictures.h"

#include <QPainter>

#include "app/logo.h"
#include "platform/core/color.h"
#include "platform/qt/qt_color.h"

namespace {

constexpr TColor kSlateEdge = RGB(120, 129, 135);
constexpr TColor kRoseEdge = RGB(175, 158, 157);

}  // namespace

QImage LimitPicture() {
  QImage picture(64, 6, QImage::Format_RGB32);
  picture.fill(ToQColor(kRoseEdge));
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 6; ++y)
      picture.setPixelColor(x, y, ToQColor(y == 0 || y == 5 ? kSlateEdge : clWhite));
  return picture;
}

QImage BorderPicture() {
  QImage picture(25, 737, QImage::Format_RGB32);
  picture.fill(Qt::black);
  for (int x = 0; x < 7; ++x) picture.setPixelColor(x, 0, ToQColor(kSlateEdge));
  return picture;
}

QImage LogoPicture() {
  QImage picture(26, 25, QImage::Format_RGB32);
  picture.fill(ToQColor(Cream));
  QPainter painter(&picture);
  painter.drawImage(QPoint(2, 2), LogoMark(21));
  return picture;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addPixmap(QPixmap::fromImage(LogoMark(size)));
  return icon;
}
