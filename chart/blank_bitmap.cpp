#include "chart/blank_bitmap.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr int kBytesPerPixel = 3;

}  // namespace

// The same pixels as filling the clip rectangle through a canvas, but one row is built and
// copied to the others: the canvas sets a chart's 454,276 pixels one call at a time.
TBitmap BlankBitmap(int width, int height, TColor background) {
  TBitmap bitmap(width, height);
  if (bitmap.Width() == 0 || bitmap.Height() == 0) return bitmap;
  std::uint8_t* first = bitmap.ScanLine(0);
  for (int x = 0; x < bitmap.Width(); ++x) {
    first[kBytesPerPixel * x] = GetBValue(background);
    first[kBytesPerPixel * x + 1] = GetGValue(background);
    first[kBytesPerPixel * x + 2] = GetRValue(background);
  }
  const std::size_t rowBytes = static_cast<std::size_t>(kBytesPerPixel) * bitmap.Width();
  for (int y = 1; y < bitmap.Height(); ++y) std::memcpy(bitmap.ScanLine(y), first, rowBytes);
  return bitmap;
}
