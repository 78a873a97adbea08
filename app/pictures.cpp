#include "app/pictures.h"

#include <QPainter>

#include "app/form_layout.h"
#include "app/logo.h"
#include "platform/core/color.h"
#include "platform/qt/qt_color.h"

namespace {

// The logo's mark keeps this margin inside its image on every side.
constexpr int kLogoMargin = 2;

}  // namespace

QImage LimitPicture() {
  const QSize size = layout::kLimitImage.size();
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(ToQColor(kRoseEdge));
  // The left half edges the grey line's last levels in slate above and below; the right half
  // and the column past the line's end stay rose.
  for (int x = 0; x < size.width() / 2; ++x)
    for (int y = 0; y < size.height(); ++y)
      picture.setPixelColor(x, y,
                            ToQColor(y == 0 || y == size.height() - 1 ? kSlateEdge : clWhite));
  return picture;
}

QImage BorderPicture() {
  QImage picture(layout::kBorderImage.size(), QImage::Format_RGB32);
  picture.fill(Qt::black);
  // A slate edge tops the h strip and the black column on either side of it.
  const int edgeEnd = layout::kSort0Image.right() + 2;
  for (int x = 0; x < edgeEnd; ++x) picture.setPixelColor(x, 0, ToQColor(kSlateEdge));
  return picture;
}

QImage LogoPicture() {
  QImage picture(layout::kLogoImage.size(), QImage::Format_RGB32);
  picture.fill(ToQColor(Cream));
  QPainter painter(&picture);
  painter.drawImage(QPoint(kLogoMargin, kLogoMargin),
                    LogoMark(layout::kLogoImage.height() - 2 * kLogoMargin));
  return picture;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addPixmap(QPixmap::fromImage(LogoMark(size)));
  return icon;
}
