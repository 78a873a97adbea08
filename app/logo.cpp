/*
 * Paints twelve coloured sectors and a grey disc onto a transparent square, with every radius
 * derived from the size asked for.
 */
#include "app/logo.h"

#include <QPainter>
#include <QPainterPath>

QImage LogoMark(int size) {
  QImage mark(size, size, QImage::Format_ARGB32_Premultiplied);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size / 2.0, size / 2.0);
  // The half pixel keeps the smoothed rim inside the image: size 16 gives an outer radius of 7.5
  // and an inner one of 3.15.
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
    // Runs backwards, so the outline returns along the inner rim; arcTo draws the straight side
    // that joins the two arcs.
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
