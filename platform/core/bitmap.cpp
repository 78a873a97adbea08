#include "platform/core/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

TBitmap::TBitmap(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      bytes_(static_cast<std::size_t>(width_) * height_ * kBytesPerPixel, 0) {}

TBitmap::TBitmap(int width, int height, TColor fill)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
  // Each byte written once, row by row: black first and then the fill would be a second pass
  // over the chart's 1.4 MB at start-up.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width_) * kBytesPerPixel);
  for (int x = 0; x < width_; ++x)
    WritePixelBytes(row.data() + kBytesPerPixel * x, GetRValue(fill), GetGValue(fill),
                    GetBValue(fill));
  bytes_.reserve(row.size() * height_);
  for (int y = 0; y < height_; ++y) bytes_.insert(bytes_.end(), row.begin(), row.end());
}

TColor TBitmap::Pixel(int x, int y) const {
  if (!Contains(x, y)) return kNoPixel;
  return ReadPixelBytes(ScanLine(y) + kBytesPerPixel * x);
}

void TBitmap::SetPixel(int x, int y, TColor colour) {
  if (!Contains(x, y)) return;
  WritePixelBytes(ScanLine(y) + kBytesPerPixel * x, GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
}

void TCanvas::FillClipRect() {
  // An empty bitmap has no row to copy from.
  if (bitmap_.Width() == 0 || bitmap_.Height() == 0) return;
  // One row by pixel, the others as copies of it.
  for (int x = 0; x < bitmap_.Width(); ++x) bitmap_.SetPixel(x, 0, brush_);
  const std::size_t rowBytes = static_cast<std::size_t>(bitmap_.Width()) * kBytesPerPixel;
  for (int y = 1; y < bitmap_.Height(); ++y)
    std::memcpy(bitmap_.ScanLine(y), bitmap_.ScanLine(0), rowBytes);
}

void TCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
  if (y == penY_) {
    DrawRow(x);
    return;
  }
  // Bresenham from the pen to (x, y); the end point itself stays undrawn.
  const int dx = std::abs(x - penX_), sx = penX_ < x ? 1 : -1;
  const int dy = -std::abs(y - penY_), sy = penY_ < y ? 1 : -1;
  int err = dx + dy;
  int cx = penX_, cy = penY_;
  while (cx != x || cy != y) {
    bitmap_.SetPixel(cx, cy, pen_);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      cx += sx;
    }
    if (e2 <= dx) {
      err += dx;
      cy += sy;
    }
  }
  MoveTo(x, y);
}

void TCanvas::DrawRow(int x) {
  // A level line (the strips draw thousands of short ones at start-up): the pixels from the pen
  // up to, not including, x, clipped once rather than pixel by pixel.
  const int first = std::max(std::min(penX_, x + 1), 0);
  const int last = std::min(std::max(penX_, x - 1), bitmap_.Width() - 1);
  if (x != penX_ && penY_ >= 0 && penY_ < bitmap_.Height()) {
    std::uint8_t* row = bitmap_.ScanLine(penY_);
    for (int column = first; column <= last; ++column)
      WritePixelBytes(row + kBytesPerPixel * column, GetRValue(pen_), GetGValue(pen_),
                      GetBValue(pen_));
  }
  MoveTo(x, penY_);
}
