#pragma once
// The table of named colours: slot 0 reserved, the file's colours in slots 1 to ColorCount.

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/color.h"

struct ColorDef {
  // The name as UTF-8 text, ready to show: the file's bytes as they are when the whole file is
  // UTF-8, otherwise decoded from Windows-1252 (an ASCII file reads the same either way). May
  // be empty.
  std::string Name;
  TColor Color = 0;         // top byte always 0
  std::uint8_t Chroma = 0;  // largest channel minus smallest; 0 exactly for a grey
};

constexpr int kColorTableSlots = 150;
constexpr int kMaxColorCount = kColorTableSlots - 1;  // slot 0 is reserved

using ColorTableArray = std::array<ColorDef, kColorTableSlots>;

// Filled once at start-up by LoadColorNames, read-only afterwards.
extern ColorTableArray ColorTable;
extern std::int32_t ColorCount;

// Slot of `colour` in slots 1..count of `table`, the last-defined one when several match;
// 0 when it is in no slot.
std::uint8_t FindSlot(const ColorTableArray& table, std::int32_t count, TColor colour);
// The same, but 0 also when the colour equals the background (low 24 bits): a surface's
// background is never read as a table colour.
std::uint8_t FindColor(const ColorTableArray& table, std::int32_t count, TColor colour,
                       TColor background);
// The same over the program's table.
std::uint8_t FindColor(TColor colour, TColor background);

// Empties every slot and sets ColorCount to 0, as before start-up. For tests.
void ResetColorTable();
