#include "app/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "platform/core/color.h"

namespace {

QColor ToQColor(TColor c) {
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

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

QImage LogoMark(int size) {
  QImage mark(size, size, QImage::Format_ARGB32_Premultiplied);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size / 2.0, size / 2.0);
  const double outer = size / 2.0 - 0.5;
  const double inner = outer * 0.42;
  constexpr int kSectors = 12;
  for (int i = 0; i < kSectors; ++i) {
    // Red to the right, hues counter-clockwise, as on the chart's wheel.
    const double start = i * 360.0 / kSectors - 15.0;
    QPainterPath sector;
    sector.arcMoveTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), start);
    sector.arcTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), start,
                 360.0 / kSectors);
    sector.arcTo(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner),
                 start + 360.0 / kSectors, -360.0 / kSectors);
    sector.closeSubpath();
    painter.fillPath(sector, QColor::fromHsv(i * 360 / kSectors, 230, 245));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(128, 128, 128));
  painter.drawEllipse(centre, inner * 0.55, inner * 0.55);
  return mark;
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
