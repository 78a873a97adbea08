#include "platform/qt/image_control.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/qt/device_pixels.h"

namespace {

// For the device pixels that show `count` window pixels from `first` on, the index of the
// pixel each one shows, counted from `first`.
std::vector<int> ShownIndices(int first, int count, qreal ratio) {
  std::vector<int> indices;
  for (int device = DeviceEdge(first, ratio); device < DeviceEdge(first + count, ratio); ++device)
    indices.push_back(LogicalPixel(device, ratio) - first);
  return indices;
}

// A picture of the bitmap that keeps its rows rather than a copy: a fresh copy of the chart
// would cost its 1.4 MB again, page by page, at every start-up and view change. Kept in 24 bits:
// a 32-bit copy would hold a third more memory for the same pixels. Red first, not the bitmap's
// blue first: Qt paints that order onto the screen's 32-bit pixels with its fast row converter,
// where blue first takes a slow per-pixel path; so blue and red are swapped here, in place
// (QImage::rgbSwap would copy rows the image does not own).
QImage AdoptedPicture(TBitmap&& bitmap) {
  auto* kept = new TBitmap(std::move(bitmap));
  const int width = kept->Width();
  const int height = kept->Height();
  std::uint8_t* const rows = kept->ScanLine(0);
  const std::size_t bytes = static_cast<std::size_t>(kBytesPerPixel) * width * height;
  for (std::size_t pixel = 0; pixel < bytes; pixel += kBytesPerPixel)
    std::swap(rows[pixel + kBlueByte], rows[pixel + kRedByte]);
  return QImage(
      rows, width, height, kBytesPerPixel * width, QImage::Format_RGB888,
      [](void* held) { delete static_cast<TBitmap*>(held); }, kept);
}

}  // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::Draw(TBitmap bitmap) {
  const QSize bitmapSize(bitmap.Width(), bitmap.Height());
  const QSize pictureSize = picture_.isNull() ? size() : picture_.size();
  if (bitmapSize == pictureSize) {
    picture_ = bitmapSize.isEmpty() ? QImage() : AdoptedPicture(std::move(bitmap));
  } else {
    if (picture_.isNull()) {
      picture_ = QImage(pictureSize, QImage::Format_RGB888);
      picture_.fill(Qt::white);
    }
    // The bitmap's rows, as they are in memory: blue, green, red per pixel, no row padding.
    const QImage rows(bitmap.ScanLine(0), bitmap.Width(), bitmap.Height(),
                      kBytesPerPixel * bitmap.Width(), QImage::Format_BGR888);
    QPainter painter(&picture_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), rows);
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

void TImage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QTransform toDevice = painter.deviceTransform();
  const qreal ratio = toDevice.m11();
  if (ratio == std::floor(ratio) || toDevice.type() > QTransform::TxScale ||
      toDevice.m22() != ratio) {
    // A whole number of device pixels per picture pixel, where Qt's own scaling repeats each
    // pixel exactly as the mouse reads it (and a copy at twice the size would cost the chart's
    // 1.4 MB four times over), or a transform no widget gets: Qt draws it as is.
    painter.drawImage(QPoint(0, 0), picture_);
    return;
  }
  // Qt would scale the picture by rounding of its own; instead each device pixel gets the
  // picture pixel that the mouse reads there, counted from the window's top-left so that
  // neighbouring controls meet where the window's pixels do.
  const QPoint offset = mapTo(window(), QPoint(0, 0));
  const QSize shown = picture_.size().boundedTo(size());
  const std::vector<int> columns = ShownIndices(offset.x(), shown.width(), ratio);
  const std::vector<int> rows = ShownIndices(offset.y(), shown.height(), ratio);
  const QPoint windowOrigin = toDevice.map(QPointF(-offset)).toPoint();
  const QPoint origin =
      windowOrigin + QPoint(DeviceEdge(offset.x(), ratio), DeviceEdge(offset.y(), ratio));
  painter.setWorldTransform(toDevice.inverted());  // from here on, device pixels

  // Only the rows to be painted, a band at a time: a copy of the whole picture at the screen's
  // size would hold the chart's pixels a second time, 1.5 to 3 times over, for as long as the
  // window is open.
  const QRect painted = event->rect();
  const int firstRow =
      DeviceEdge(offset.y() + painted.top(), ratio) - DeviceEdge(offset.y(), ratio);
  const int endRow =
      std::min(DeviceEdge(offset.y() + painted.bottom() + 1, ratio) - DeviceEdge(offset.y(), ratio),
               static_cast<int>(rows.size()));
  constexpr int kBandRows = 32;
  QImage band(static_cast<int>(columns.size()), kBandRows, picture_.format());
  // Whole bytes per pixel in either format a picture has (24 or 32 bits).
  const auto pixelBytes = static_cast<std::size_t>(picture_.depth() / 8);
  for (int top = firstRow; top < endRow; top += kBandRows) {
    const int height = std::min(kBandRows, endRow - top);
    for (int y = 0; y < height; ++y) {
      const uchar* source = picture_.constScanLine(rows[static_cast<std::size_t>(top + y)]);
      uchar* target = band.scanLine(y);
      for (std::size_t x = 0; x < columns.size(); ++x)
        std::memcpy(target + x * pixelBytes,
                    source + static_cast<std::size_t>(columns[x]) * pixelBytes, pixelBytes);
    }
    painter.drawImage(origin + QPoint(0, top), band, QRect(0, 0, band.width(), height));
  }
}
