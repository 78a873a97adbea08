#pragma once
// The status bar's thirteen panels: which number shows what, how wide each is and the texts it
// holds before the read-out writes it. The window builds its status bar from this table.

#include <array>
#include <string_view>

namespace panels {

// The read-out writes these five.
constexpr int kNumber = 0;  // slot number of a table colour and "."
constexpr int kName = 2;    // its name
constexpr int kHex = 5;     // "#RRGGBB"
constexpr int kRgb = 6;     // "rgb(r,g,b)"
constexpr int kAngle = 9;   // the pointer's angle on the chart, "unbunt" on the grey line
constexpr std::array<int, 5> kReadout = {kNumber, kName, kHex, kRgb, kAngle};

// Fixed labels and the information text: they keep their texts for the whole run.
constexpr int kNameLabel = 1;
constexpr int kRgbLabel = 4;
constexpr int kAngleLabel = 8;
constexpr int kInfo = 11;

// Blank gaps between the groups, and the blank at the right edge.
constexpr std::array<int, 3> kGaps = {3, 7, 10};
constexpr int kRightEdge = 12;

constexpr int kCount = 13;

enum class Align { Left, Right, Centre };
enum class Kind { Text, Gap };  // a gap shows neither text nor border

struct Panel {
  int width = 0;
  Align align = Align::Left;
  bool lowered = false;  // a sunken border
  Kind kind = Kind::Gap;
  std::string_view text;  // UTF-8; the read-out panels' texts only size the layout
  int label = -1;         // the fixed label a screen reader names this panel by, if any
};

// The first twelve widths fill the 700 pixels of the window; the last panel takes what is left.
constexpr std::array<Panel, kCount> kLayout = [] {
  using enum Align;
  std::array<Panel, kCount> layout{};
  layout[kNumber] = {27, Right, false, Kind::Text, "147."};
  layout[kNameLabel] = {56, Left, false, Kind::Text, "Farbname:"};
  layout[kName] = {128, Left, true, Kind::Text, "lightgoldenrodyellow"};
  layout[kRgbLabel] = {34, Right, false, Kind::Text, "RGB:"};
  layout[kHex] = {64, Centre, true, Kind::Text, "#RRGGBB"};
  layout[kRgb] = {108, Left, true, Kind::Text, "rgb(RRR,GGG,BBB)"};
  layout[kAngleLabel] = {100, Right, false, Kind::Text, "Farbton (Winkel) H:"};
  layout[kAngle] = {45, Left, true, Kind::Text, "180\u00BA"};
  layout[kInfo] = {120, Left, false, Kind::Text, "Maustaste halten"};
  // "17. Farbname: navy", "RGB: #000080 rgb(0,0,128)", "Farbton (Winkel) H: 240º".
  for (int value : {kNumber, kName}) layout[value].label = kNameLabel;
  for (int value : {kHex, kRgb}) layout[value].label = kRgbLabel;
  layout[kAngle].label = kAngleLabel;
  for (int gap : kGaps) layout[gap] = {6, Left, false, Kind::Gap, {}};
  layout[kRightEdge] = {10, Left, false, Kind::Gap, {}};
  return layout;
}();

}  // namespace panels
