#include "strips/sort_strips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/strips/strip_fixture.h"

namespace {

const ColorTableArray kTenColours = MakeTable({
    RGB(255, 0, 0),      // 1 red
    RGB(255, 255, 255),  // 2 white
    RGB(128, 0, 0),      // 3 maroon
    RGB(128, 128, 128),  // 4 gray
    RGB(220, 20, 60),    // 5 crimson
    RGB(0, 0, 0),        // 6 black
    RGB(0, 0, 128),      // 7 navy
    RGB(0, 255, 0),      // 8 lime
    RGB(255, 192, 203),  // 9 pink
    RGB(255, 255, 0),    // 10 yellow
});
constexpr int kTen = 10;

TEST(BuildSortStrips, TenColoursInEachStripsOrder) {
  SortTable sortTable{};
  const auto strips = BuildSortStrips(kTenColours, kTen, sortTable);
  const std::vector<int> expected[] = {
      // Keys written afresh in table order for every strip; a table left in the previous
      // strip's order would change how equal keys fall.
      {6, 4, 2, 1, 3, 10, 8, 7, 5, 9},  // h
      {6, 4, 2, 10, 8, 7, 5, 9, 3, 1},  // H
      {6, 3, 7, 4, 5, 9, 10, 8, 2, 1},  // S: the five keys 255 end as 9, 10, 8, 2, 1
      {6, 4, 3, 7, 5, 8, 10, 2, 1, 9},  // I
  };
  for (std::size_t n = 0; n < strips.size(); ++n)
    EXPECT_EQ(ShownSlots(strips[n], kTenColours, kTen), expected[n]) << "strip " << n;
}

TEST(BuildSortStrips, EmptyTableLeavesStripsWhite) {
  SortTable sortTable{};
  for (const TBitmap& strip : BuildSortStrips(kTenColours, 0, sortTable))
    EXPECT_TRUE(ShownSlots(strip, kTenColours, 0).empty());
}

TEST(BuildSortStrips, OneColourFillsTheTopBand) {
  const ColorTableArray table = MakeTable({RGB(12, 34, 56)});
  SortTable sortTable{};
  for (const TBitmap& strip : BuildSortStrips(table, 1, sortTable))
    EXPECT_EQ(ShownSlots(strip, table, 1), std::vector<int>{1});
}

// 149 distinct colours: a coarse grid with greys, and in early slots two colours with the
// h key 360 and two with the I key 339, so the h and I strips lose different colours.
constexpr int kHue360A = 3, kHue360B = 40, kLightA = 77, kLightB = 120;

ColorTableArray FullTable() {
  ColorTableArray table{};
  table[kHue360A].Color = RGB(255, 0, 1);
  table[kHue360B].Color = RGB(120, 0, 1);
  table[kLightA].Color = RGB(255, 255, 254);
  table[kLightB].Color = RGB(254, 255, 255);
  // Channels up to 240 in steps of 40 keep every grid colour's h below 360 and I below 339.
  constexpr int kStep = 40, kTop = 240;
  int slot = 1;
  for (int r = 0; r <= kTop; r += kStep)
    for (int g = 0; g <= kTop; g += kStep)
      for (int b = 0; b <= kTop; b += kStep) {
        while (slot <= kMaxColorCount && table[slot].Color != 0) ++slot;
        if (slot > kMaxColorCount) return table;
        table[slot++].Color = RGB(r, g, b);
      }
  return table;
}

// What the strip must show for `count` colours: the keys read down the strip never fall, and
// every colour left out has a key no smaller than any shown. Returns the slots left out.
std::vector<int> CheckSortedAndReturnMissing(const TBitmap& strip, StripMeasure measure,
                                             const ColorTableArray& table, int count) {
  const std::vector<int> shown = ShownSlots(strip, table, count);
  EXPECT_EQ(static_cast<int>(shown.size()), std::min(count, kColoursPerStrip));
  float largestShown = -1000;
  for (const int slot : shown) {
    const float key = StripKey(measure, table[slot].Color);
    EXPECT_GE(key, largestShown) << "slot " << slot << " out of order";
    largestShown = key;
  }
  std::vector<int> missing;
  for (int s = 1; s <= count; ++s)
    if (std::find(shown.begin(), shown.end(), s) == shown.end()) missing.push_back(s);
  for (const int slot : missing)
    EXPECT_GE(StripKey(measure, table[slot].Color), largestShown) << "slot " << slot;
  return missing;
}

TEST(BuildSortStrips, LargestKeysFallOffAFullStrip) {
  const ColorTableArray table = FullTable();
  for (const int count : {kColoursPerStrip, kColoursPerStrip + 1, kMaxColorCount}) {
    SCOPED_TRACE(testing::Message() << count << " colours");
    SortTable sortTable{};
    const auto strips = BuildSortStrips(table, count, sortTable);
    std::vector<int> missing[4];
    for (std::size_t n = 0; n < strips.size(); ++n) {
      missing[n] = CheckSortedAndReturnMissing(strips[n], kStripOrder[n], table, count);
      EXPECT_EQ(static_cast<int>(missing[n].size()), count - kColoursPerStrip);
    }
    if (count == kColoursPerStrip) {
      // Exactly filled: the last band, rows 584 to 587, holds the largest h key, 360.
      EXPECT_EQ(StripKey(StripMeasure::HueDegrees, strips[0].Pixel(0, kStripHeight - 1)), 360);
      EXPECT_EQ(strips[3].Pixel(kStripWidth - 1, kStripHeight - kRowsPerColour),
                RGB(254, 255, 255));
    }
    if (count == kMaxColorCount) {
      EXPECT_EQ(missing[0], (std::vector<int>{kHue360A, kHue360B}));
      EXPECT_EQ(missing[3], (std::vector<int>{kLightA, kLightB}));
    }
  }
}

// A strip of another size than the window's gets bands of its own width, and as many as fit.
TEST(DrawStrip, BandsSpanTheGivenWidth) {
  const ColorTableArray table = MakeTable({RGB(0, 0, 255), RGB(255, 0, 0)});
  for (const int width : {1, 3, 9}) {
    SCOPED_TRACE(testing::Message() << "width " << width);
    SortTable sortTable{};
    sortTable[1] = {2, 1};  // blue sorts after red
    sortTable[2] = {1, 2};
    const TBitmap strip = DrawStrip(width, kRowsPerColour + 1, table, 2, sortTable);
    ASSERT_EQ(strip.Width(), width);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < kRowsPerColour; ++y) EXPECT_EQ(strip.Pixel(x, y), RGB(255, 0, 0));
      EXPECT_EQ(strip.Pixel(x, kRowsPerColour), RGB(0, 0, 255)) << "column " << x;
    }
  }
}

}  // namespace
