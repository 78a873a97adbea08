#pragma once
// Four strips of the named colours, sorted by h, H, S and I; four pixel rows per colour.

#include <array>
#include <cstdint>

#include "catalogue/color_table.h"
#include "platform/core/bitmap.h"

struct SortItem {
  float Key = 0;           // the colour's value of the strip's measure
  std::uint8_t Index = 0;  // its slot in the colour table
};
using SortTable = std::array<SortItem, kColorTableSlots>;  // slots 1..ColorCount used

enum class StripMeasure { HueDegrees, Hue, Saturation, Intensity };  // h, H, S, I
constexpr std::array<StripMeasure, 4> kStripOrder = {
    StripMeasure::HueDegrees, StripMeasure::Hue, StripMeasure::Saturation, StripMeasure::Intensity};

constexpr int kStripWidth = 5;
constexpr int kStripRowsPerColour = 4;
// The strips have room for the shipped list's 147 colours; a longer list loses its largest
// keys off the bottom.
constexpr int kStripColours = 147;
constexpr int kStripHeight = kStripColours * kStripRowsPerColour;

// The key of one colour for a strip (greys: v - 256 for h and H, v for S and I).
float StripKey(StripMeasure measure, TColor colour);

// Quicksort of slots L..R by Key with the middle slot as pivot; not stable, on purpose:
// equal keys end in exactly the order these steps give.
void SortItems(int L, int R, SortTable& table);

// Sorts slots 1..count of `sortTable` and draws the strip of width × height: a band of
// kStripRowsPerColour full-width rows per colour, in sorted order, on white.
TBitmap DrawStrip(int width, int height, const ColorTableArray& colours, std::int32_t count,
                  SortTable& sortTable);

// The four strips, in the order of kStripOrder, each keyed afresh in table order.
std::array<TBitmap, 4> BuildSortStrips(const ColorTableArray& colours, std::int32_t count,
                                       SortTable& sortTable);
