#include "tests/app/picture_match.h"

#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// How much a text area's ink may differ from the reference's, as a share of it plus one fully
// inked pixel: renderers shade edges differently, but a lost letter, even a full stop, takes
// more than that away.
constexpr double kInkShare = 0.03;
constexpr double kInkSlack = 255;
// How far the ink's centre of mass may move, in pixels: a caption moved by one pixel moves it
// by one.
constexpr double kCentreTolerance = 0.3;

int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

// A caption covers less of its area than the ground it stands on: the most frequent colour.
QRgb Background(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

struct Ink {
  double total = 0;
  double x = 0;  // centre of mass
  double y = 0;
};

Ink InkOf(const QImage& image, const QRect& area, QRgb background) {
  Ink ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const int amount = Distance(image.pixel(x, y), background);
      ink.total += amount;
      ink.x += double(amount) * x;
      ink.y += double(amount) * y;
    }
  if (ink.total > 0) {
    ink.x /= ink.total;
    ink.y /= ink.total;
  }
  return ink;
}

std::string Format(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace

std::vector<std::string> PictureDifferences(const QImage& referenceImage, const QImage& shotImage,
                                            const std::vector<TextArea>& textAreas) {
  const QImage reference = referenceImage.convertToFormat(QImage::Format_RGB32);
  const QImage shot = shotImage.convertToFormat(QImage::Format_RGB32);
  if (reference.size() != shot.size())
    return {"the picture is " + std::to_string(shot.width()) + " x " +
            std::to_string(shot.height()) + ", the reference " + std::to_string(reference.width()) +
            " x " + std::to_string(reference.height())};

  std::vector<std::string> differences;
  QRegion text;
  for (const TextArea& area : textAreas) text += area.rect & reference.rect();

  // Everything but text, pixel for pixel.
  int differing = 0;
  QPoint first;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixel(x, y) != reference.pixel(x, y) && !text.contains(QPoint(x, y)))
        if (differing++ == 0) first = QPoint(x, y);
  if (differing > 0)
    differences.push_back(std::to_string(differing) +
                          " pixels outside the text differ, the first at (" +
                          std::to_string(first.x()) + ", " + std::to_string(first.y()) + ")");

  // Text by its ink.
  for (const TextArea& area : textAreas) {
    const QRect rect = area.rect & reference.rect();
    if (rect.isEmpty()) continue;
    const QRgb background = Background(reference, rect);
    const Ink expected = InkOf(reference, rect, background);
    const Ink actual = InkOf(shot, rect, background);
    const double allowed = kInkShare * expected.total + kInkSlack;
    if (std::abs(actual.total - expected.total) > allowed) {
      differences.push_back(area.name + ": ink " + Format(actual.total) + ", the reference " +
                            Format(expected.total) + " (" + Format(allowed) + " allowed)");
    } else if (expected.total > 0 &&
               std::hypot(actual.x - expected.x, actual.y - expected.y) > kCentreTolerance) {
      differences.push_back(area.name + ": the ink's centre is at (" + Format(actual.x) + ", " +
                            Format(actual.y) + "), the reference's at (" + Format(expected.x) +
                            ", " + Format(expected.y) + ")");
    }
  }
  return differences;
}
