#pragma once
// A 24-bit off-screen bitmap and a canvas that draws on it, the way the chart code expects:
// rows top to bottom, three bytes per pixel in the order blue, green, red.

#include <cstdint>
#include <vector>

#include "platform/core/color.h"

// The three bytes of one pixel, blue first.
constexpr int kBytesPerPixel = 3;
constexpr int kBlueByte = 0;
constexpr int kGreenByte = 1;
constexpr int kRedByte = 2;

// Stores a colour's channels into the three bytes of one pixel.
inline void WritePixelBytes(std::uint8_t* pixel, std::uint8_t red, std::uint8_t green,
                            std::uint8_t blue) {
  pixel[kBlueByte] = blue;
  pixel[kGreenByte] = green;
  pixel[kRedByte] = red;
}

// The colour held by the three bytes of one pixel.
inline TColor ReadPixelBytes(const std::uint8_t* pixel) {
  return RGB(pixel[kRedByte], pixel[kGreenByte], pixel[kBlueByte]);
}

class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height);               // every pixel black
  TBitmap(int width, int height, TColor fill);  // every pixel `fill`

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Row 0 is the top row; the pixel of column x starts at byte kBytesPerPixel × x.
  std::uint8_t* ScanLine(int row) { return bytes_.data() + RowOffset(row); }
  const std::uint8_t* ScanLine(int row) const { return bytes_.data() + RowOffset(row); }

  // kNoPixel outside the bitmap.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor colour);  // ignored outside the bitmap

  friend bool operator==(const TBitmap&, const TBitmap&) = default;

 private:
  std::size_t RowOffset(int row) const {
    return static_cast<std::size_t>(row) * kBytesPerPixel * width_;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// Pen, brush and lines on one bitmap. A line colours its start point and every pixel up to,
// but not including, its end point; pixels outside the bitmap are skipped.
class TCanvas {
 public:
  explicit TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

  void SetPenColor(TColor colour) { pen_ = colour; }
  void SetBrushColor(TColor colour) { brush_ = colour; }
  void FillClipRect();  // the whole bitmap, in the brush colour

  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // leaves the pen at (x, y)

 private:
  void DrawRow(int x);  // LineTo along the pen's row

  TBitmap& bitmap_;
  TColor pen_ = clBlack;
  TColor brush_ = clWhite;
  int penX_ = 0;
  int penY_ = 0;
};
