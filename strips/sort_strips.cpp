#include "strips/sort_strips.h"

#include <utility>

#include "measures/color_measures.h"

namespace {

// Grey keys on the hue strips sit below every hue, black first and white last among them.
constexpr float kGreyHueOffset = 256;

bool IsGrey(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return r == g && g == b;
}

}  // namespace

float StripKey(StripMeasure measure, TColor colour) {
  const std::uint8_t r = GetRValue(colour);
  const std::uint8_t g = GetGValue(colour);
  const std::uint8_t b = GetBValue(colour);

  if (IsGrey(r, g, b)) {
    const float level = r;
    const bool hueStrip = measure == StripMeasure::HueDegrees || measure == StripMeasure::Hue;
    return hueStrip ? level - kGreyHueOffset : level;
  }
  if (measure == StripMeasure::HueDegrees) return HueOf(r, g, b);

  float H;
  std::int32_t S;
  std::int32_t I;
  RGBToHSI(r, g, b, H, S, I);
  switch (measure) {
    case StripMeasure::Saturation:
      return static_cast<float>(S);
    case StripMeasure::Intensity:
      return static_cast<float>(I);
    case StripMeasure::Hue:
    case StripMeasure::HueDegrees:
      break;
  }
  return H;  // unchanged, bit for bit: equal hues must tie on the strip
}

// The order of equal keys is what the strips show, so this must stay the middle-pivot
// quicksort with strict comparisons; a stable or library sort would reorder them.
void SortItems(int L, int R, SortTable& table) {
  const float pivot = table[(L + R) / 2].Key;
  int i = L;
  int j = R;
  do {
    while (table[i].Key < pivot) ++i;
    while (table[j].Key > pivot) --j;
    if (i <= j) {
      std::swap(table[i], table[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (L < j) SortItems(L, j, table);
  if (i < R) SortItems(i, R, table);
}

TBitmap DrawStrip(int width, int height, const ColorTableArray& colours, std::int32_t count,
                  SortTable& sortTable) {
  TBitmap bitmap(width, height, clWhite);
  TCanvas canvas(bitmap);

  if (count >= 1) SortItems(1, count, sortTable);

  // Bands past the bottom fall outside the bitmap and leave no trace: a table with more
  // colours than the strip has bands for loses its largest keys from the strip.
  for (int p = 1; p <= count; ++p) {
    canvas.SetPenColor(colours[sortTable[p].Index].Color);
    for (int y = kStripRowsPerColour * (p - 1); y < kStripRowsPerColour * p; ++y) {
      canvas.MoveTo(0, y);
      canvas.LineTo(width, y);  // the end point stays undrawn: columns 0 to width - 1
    }
  }
  return bitmap;
}

std::array<TBitmap, 4> BuildSortStrips(const ColorTableArray& colours, std::int32_t count,
                                       SortTable& sortTable) {
  std::array<TBitmap, 4> strips;
  for (std::size_t n = 0; n < kStripOrder.size(); ++n) {
    // Keyed afresh in table order, so no strip's order carries over to the next.
    for (int s = 1; s <= count; ++s) {
      sortTable[s].Key = StripKey(kStripOrder[n], colours[s].Color);
      sortTable[s].Index = static_cast<std::uint8_t>(s);
    }
    strips[n] = DrawStrip(kStripWidth, kStripHeight, colours, count, sortTable);
  }
  return strips;
}
