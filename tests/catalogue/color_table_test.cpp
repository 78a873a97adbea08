/*
 * Checks the colour lookup both on a table passed in and on the program-wide ColorTable with its
 * ColorCount. LookupTable fills slots 0 to 5 while the tests search with a count of 4, so slots 0
 * and 5 hold colours that must not be reported. A result of 0 means not found, which is why slot 0
 * can't be an ordinary entry.
 */
#include "catalogue/color_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kCyan = RGB(0, 255, 255);
constexpr TColor kBeyondCount = RGB(1, 2, 3);
constexpr TColor kInSlotZero = RGB(9, 9, 9);

ColorTableArray LookupTable() {
  ColorTableArray table{};
  table[0] = {"", kInSlotZero, 0};
  table[1] = {"red", kRed, 255};
  table[2] = {"white", clWhite, 0};
  table[3] = {"cyan", kCyan, 255};
  table[4] = {"aqua", kCyan, 255};
  table[5] = {"past the end", kBeyondCount, 2};
  return table;
}
constexpr std::int32_t kLookupCount = 4;

TEST(FindColor, SearchesSlotsOneToCountSkippingTheBackground) {
  struct LookupCase {
    const char* label;
    TColor colour;
    TColor background;
    int slot;
  };
  const std::vector<LookupCase> cases = {
      {"plain hit", kRed, clWhite, 1},
      {"background even though in the table", clWhite, clWhite, 0},
      {"white on another background", clWhite, Cream, 2},
      {"background's top byte ignored", kRed, 0xFF000000u | kRed, 0},
      {"colour's top byte compared", 0xFF000000u | kRed, clWhite, 0},
      {"duplicate gives the later slot", kCyan, clWhite, 4},
      {"slot above the count", kBeyondCount, clWhite, 0},
      {"slot zero", kInSlotZero, clWhite, 0},
      {"not in the table", clBlack, clWhite, 0},
  };
  const ColorTableArray table = LookupTable();
  for (const LookupCase& c : cases)
    EXPECT_EQ(FindColor(table, kLookupCount, c.colour, c.background), c.slot) << c.label;
}

TEST(FindColor, EmptyTableFindsNothing) {
  const ColorTableArray table = LookupTable();
  EXPECT_EQ(FindColor(table, 0, kRed, clWhite), 0);
  EXPECT_EQ(FindColor(table, 0, kInSlotZero, clWhite), 0);
}

TEST(FindColor, ProgramTableIsSearchedUntilReset) {
  ColorTable = LookupTable();
  ColorCount = kLookupCount;
  EXPECT_EQ(FindColor(kCyan, clWhite), 4);

  ResetColorTable();
  EXPECT_EQ(ColorCount, 0);
  EXPECT_EQ(FindColor(kCyan, clWhite), 0);
  // Walks the whole array and not just the counted part, so the entry LookupTable left in slot 5,
  // beyond the old count of 4, must be gone as well, and slot 0 must be blank.
  for (const ColorDef& slot : ColorTable) {
    EXPECT_TRUE(slot.Name.empty());
    EXPECT_EQ(slot.Color, clBlack);
    EXPECT_EQ(slot.Chroma, 0);
  }
}

}  // namespace
