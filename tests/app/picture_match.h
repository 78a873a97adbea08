#pragma once
// Compares a window's picture with a reference picture: every pixel exactly, except inside the
// areas where text is drawn. How a glyph's edges are shaded is the font renderer's business
// and changes between its versions; where the glyphs stand and how much of them there is does
// not. So a text area matches when its ink (how far each pixel is from the area's background)
// adds up to the same amount within a small tolerance and has the same centre of mass: a
// caption one pixel off, or one letter short, fails.

#include <QImage>
#include <QRect>
#include <string>
#include <vector>

struct TextArea {
  QRect rect;  // in the picture's pixels
  std::string name;
};

// One line per difference; empty when `shot` matches `reference`.
std::vector<std::string> PictureDifferences(const QImage& reference, const QImage& shot,
                                            const std::vector<TextArea>& textAreas);
