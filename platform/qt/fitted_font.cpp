#include "platform/qt/fitted_font.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace {

// Closing up by half a pixel a letter keeps words readable; beyond that the face shrinks.
constexpr int kSpacingSteps = 5;
constexpr qreal kSpacingStep = -0.1;
// Below this a caption is no longer legible; it is shown at this size and may clip.
constexpr int kSmallestPixelSize = 6;

}  // namespace

QFont FitFont(const QFont& base, int room, const std::function<int(const QFont&)>& widthOf) {
  if (widthOf(base) <= room) return base;
  const int largest = base.pixelSize() > 0 ? base.pixelSize() : QFontInfo(base).pixelSize();
  QFont candidate = base;
  for (int pixelSize = largest; pixelSize >= kSmallestPixelSize; --pixelSize) {
    candidate = base;
    candidate.setPixelSize(pixelSize);
    if (pixelSize != largest && widthOf(candidate) <= room) return candidate;
    for (int step = 1; step <= kSpacingSteps; ++step) {
      candidate.setLetterSpacing(QFont::AbsoluteSpacing, kSpacingStep * step);
      if (widthOf(candidate) <= room) return candidate;
    }
  }
  return candidate;
}

QFont FitTextFont(const QFont& base, int room, const QString& text) {
  return FitFont(base, room,
                 [&text](const QFont& font) { return QFontMetrics(font).horizontalAdvance(text); });
}

FittedLine FitLine(const QFont& base, int room, const QString& text) {
  const QFont fitted = FitTextFont(base, room, text);
  if (QFontMetrics(fitted).horizontalAdvance(text) <= room) return {fitted, text};
  QFont smallest = base;
  smallest.setPixelSize(kSmallestPixelSize);
  return {smallest, QFontMetrics(smallest).elidedText(text, Qt::ElideRight, room)};
}
