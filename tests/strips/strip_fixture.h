#pragma once
// Colour tables for the strip tests, and reading a drawn strip back as a list of slots.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "catalogue/color_table.h"
#include "platform/core/color.h"
#include "strips/sort_strips.h"

constexpr int kRowsPerColour = 4;
constexpr int kColoursPerStrip = kStripHeight / kRowsPerColour;  // 147

// Slots 1.. of a fresh table hold `colours` in order.
inline ColorTableArray MakeTable(std::initializer_list<TColor> colours) {
  ColorTableArray table{};
  int slot = 1;
  for (const TColor c : colours) table[slot++].Color = c;
  return table;
}

// The slot shown by each band from the top. Every band must be four rows by the full width
// of exactly one table colour, and everything below the last band white. Colours in
// slots 1..count must be distinct for the answer to be unambiguous.
inline std::vector<int> ShownSlots(const TBitmap& strip, const ColorTableArray& table, int count) {
  EXPECT_EQ(strip.Width(), kStripWidth);
  EXPECT_EQ(strip.Height(), kStripHeight);
  std::vector<int> slots;
  const int bands = count < kColoursPerStrip ? count : kColoursPerStrip;
  for (int p = 0; p < bands; ++p) {
    const TColor colour = strip.Pixel(0, kRowsPerColour * p);
    for (int y = kRowsPerColour * p; y < kRowsPerColour * (p + 1); ++y)
      for (int x = 0; x < kStripWidth; ++x)
        EXPECT_EQ(strip.Pixel(x, y), colour) << "band " << p << " at (" << x << ", " << y << ")";
    int found = 0;
    for (int s = 1; s <= count; ++s)
      if (table[s].Color == colour) found = s;
    EXPECT_NE(found, 0) << "band " << p << " shows a colour of no slot: " << std::hex << colour;
    slots.push_back(found);
  }
  for (int y = kRowsPerColour * bands; y < kStripHeight; ++y)
    for (int x = 0; x < kStripWidth; ++x)
      EXPECT_EQ(strip.Pixel(x, y), clWhite) << "below the bands at (" << x << ", " << y << ")";
  return slots;
}
