/*
 * Holds the program's colour table and looks colours up by a linear search, which the background
 * check can cut short.
 */
#include "catalogue/color_table.h"

ColorTableArray ColorTable;
std::int32_t ColorCount = 0;

std::uint8_t FindSlot(const ColorTableArray& table, std::int32_t count, TColor colour) {
  // Searching downwards finds the entry defined last when several share a colour.
  for (std::int32_t slot = count; slot >= 1; --slot)
    if (table[slot].Color == colour) return static_cast<std::uint8_t>(slot);
  // Slot 0 is never searched, so 0 can only mean not found.
  return 0;
}

std::uint8_t FindColor(const ColorTableArray& table, std::int32_t count, TColor colour,
                       TColor background) {
  // Only the background is masked; `colour` is compared with its top byte included.
  if (colour == Low24(background)) return 0;
  return FindSlot(table, count, colour);
}

std::uint8_t FindColor(TColor colour, TColor background) {
  return FindColor(ColorTable, ColorCount, colour, background);
}

void ResetColorTable() {
  ColorTable.fill(ColorDef{});
  ColorCount = 0;
}
