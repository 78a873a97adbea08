// The comparison with a reference picture lets a font renderer shade glyph edges its own way,
// and nothing else: a caption that moved or lost a letter, or any pixel outside the text, fails.
#include "tests/app/picture_match.h"

#include <gtest/gtest.h>

#include <QColor>
#include <functional>

namespace {

constexpr QRgb kGround = 0xFFF0FBFF;
const QRect kTextArea(4, 2, 40, 12);

// A caption of four letters, each a stem with shaded edges: 96 | 0 | 160 (0 is full ink),
// eight pixels tall, one every five pixels from `left`. `edge` shifts the shading of the
// edges, as another renderer version would.
void DrawCaption(QImage& image, int left, int letters = 4, int edge = 0) {
  for (int letter = 0; letter < 4; ++letter) {
    if (letter >= letters) break;
    const int x = left + 5 * letter;
    for (int y = 4; y < 12; ++y) {
      image.setPixel(x, y, qRgb(96 + edge, 96 + edge, 96 + edge));
      image.setPixel(x + 1, y, qRgb(0, 0, 0));
      image.setPixel(x + 2, y, qRgb(160 - edge, 160 - edge, 160 - edge));
    }
  }
}

QImage Ground() {
  QImage image(48, 16, QImage::Format_RGB32);
  image.fill(kGround);
  return image;
}

TEST(PictureMatchTest, AcceptsOtherEdgeShadingAndNothingElse) {
  QImage reference = Ground();
  DrawCaption(reference, 8);
  struct Case {
    const char* what;
    std::function<void(QImage&)> draw;  // on an empty ground
    bool matches;
  };
  const Case cases[] = {
      {"the same picture", [](QImage& i) { DrawCaption(i, 8); }, true},
      {"edges shaded darker on one side, lighter on the other",
       [](QImage& i) { DrawCaption(i, 8, 4, 12); }, true},
      {"the caption one pixel to the right", [](QImage& i) { DrawCaption(i, 9); }, false},
      {"the caption one pixel to the left", [](QImage& i) { DrawCaption(i, 7); }, false},
      {"the last letter lost", [](QImage& i) { DrawCaption(i, 8, 3); }, false},
      {"the first letter lost", [](QImage& i) { DrawCaption(i, 13, 3); }, false},
      {"the same caption, half as dark",
       [](QImage& i) {
         DrawCaption(i, 8);
         for (int y = 0; y < i.height(); ++y)
           for (int x = 0; x < i.width(); ++x) {
             const QRgb pixel = i.pixel(x, y);
             i.setPixel(
                 x, y,
                 qRgb((qRed(pixel) + qRed(kGround)) / 2, (qGreen(pixel) + qGreen(kGround)) / 2,
                      (qBlue(pixel) + qBlue(kGround)) / 2));
           }
       },
       false},
      {"one line lower",
       [](QImage& i) {
         DrawCaption(i, 8);
         QImage lower = Ground();
         for (int y = 1; y < i.height(); ++y)
           for (int x = 0; x < i.width(); ++x) lower.setPixel(x, y, i.pixel(x, y - 1));
         i = lower;
       },
       false},
      {"one pixel outside the text one level off",
       [](QImage& i) {
         DrawCaption(i, 8);
         i.setPixel(1, 1, kGround - 1);
       },
       false},
      {"another ground under the text",
       [](QImage& i) {
         i.fill(QColor(0xFFFFFFFF));
         DrawCaption(i, 8);
       },
       false},
  };
  for (const Case& c : cases) {
    QImage shot = Ground();
    c.draw(shot);
    const std::vector<std::string> differences =
        PictureDifferences(reference, shot, {{kTextArea, "caption"}});
    EXPECT_EQ(differences.empty(), c.matches)
        << c.what << (differences.empty() ? "" : ": " + differences.front());
  }
}

TEST(PictureMatchTest, PicturesOfAnotherSizeDiffer) {
  const QImage reference = Ground();
  const QImage shot = reference.copy(0, 0, 47, 16);
  EXPECT_EQ(PictureDifferences(reference, shot, {{kTextArea, "caption"}}).size(), 1u);
}

}  // namespace
