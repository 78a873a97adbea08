#pragma once
// Where the grey levels sit on the grey line.

constexpr int kGreyLevels = 256;    // levels 0 (black) to 255 (white)
constexpr int kGreyLevelWidth = 2;  // columns per level

// The first of the two columns of grey level v: columns 0 and 1 stay background.
constexpr int GreyLevelColumn(int v) {
  return kGreyLevelWidth * v + 2;
}
