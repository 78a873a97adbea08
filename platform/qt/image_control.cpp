#include "platform/qt/image_control.h"

#include <QPainter>
#include <algorithm>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::Draw(const TBitmap& bitmap) {
  if (picture_.isNull()) {
    picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(Qt::white);
  }
  const int width = std::min(bitmap.Width(), picture_.width());
  const int height = std::min(bitmap.Height(), picture_.height());
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = bitmap.ScanLine(y);
    auto* target = reinterpret_cast<QRgb*>(picture_.scanLine(y));
    for (int x = 0; x < width; ++x, source += 3) target[x] = qRgb(source[2], source[1], source[0]);
  }
  update();
}

void TImage::SetPicture(const QImage& picture) {
  picture_ = picture.convertToFormat(QImage::Format_RGB32);
  update();
}

TColor TImage::Pixel(int x, int y) const {
  if (!picture_.valid(x, y)) return kNoPixel;
  const QRgb pixel = picture_.pixel(x, y);
  return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // No smoothing: on a scaled screen every pixel stays one exact colour.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QPoint(0, 0), picture_);
}
