#include "readout/pointer_readout.h"

#include <utility>

#include "measures/color_text.h"
#include "readout/chart_angle.h"

namespace {

std::string HexText(TColor c) {
  // Appending, not "#" + text: GCC 12 warns falsely about the inlined insert.
  std::string text = "#";
  text += ColorToHex(c);
  return text;
}

}  // namespace

// The loader has decoded the names to UTF-8, whichever encoding the list was written in.
std::string SlotNameText(const ColorDef& slot) {
  return slot.Name;
}

PointerReadout::PointerReadout(const ColorTableArray& table, const std::int32_t& count)
    : table_(table), count_(count) {}

void PointerReadout::Press(const PointerAt& at) {
  Tracking = true;
  Show(at);
}

void PointerReadout::Move(const PointerAt& at) {
  if (Tracking) Show(at);
}

void PointerReadout::Release() {
  ClearReadout();
  Tracking = false;
}

void PointerReadout::TouchMargin() {
  if (Tracking) ClearReadout();
  Tracking = false;
}

void PointerReadout::Show(const PointerAt& at) {
  shown_ = at.surface;
  switch (at.surface) {
    case Surface::Chart:
      ShowChartColor(at.colour, at.X, at.Y);
      break;
    case Surface::GreyLine:
      ShowGreyColor(at.colour);
      break;
    case Surface::Strip:
      ShowStripColor(at.colour);
      break;
  }
}

void PointerReadout::ClearReadout() {
  for (int panel : panels::kReadout) SetPanel(panel, {});
  angle_.reset();
}

// White is the chart's background: it names no slot and shows nothing.
void PointerReadout::ShowChartColor(TColor colour, int X, int Y) {
  const TColor c = Low24(colour);
  const int n = FindColor(table_, count_, c, clWhite);
  if (n > 0) {
    SetPanel(panels::kNumber, std::to_string(n) + ".");
    SetPanel(panels::kName, SlotNameText(table_[n]));
  } else {
    ClearReadout();
  }
  if (c == clWhite) return;
  ShowForms(c);
  angle_ = ChartAngleDegrees(X, Y);
  SetPanel(panels::kAngle, AngleText(*angle_));
}

// Cream is the grey line's background; off the line the read gives white, a colour like any
// other.
void PointerReadout::ShowGreyColor(TColor colour) {
  const TColor c = Low24(colour);
  const int n = FindColor(table_, count_, c, Cream);
  if (n > 0) {
    ShowSlot(n);
  } else {
    ClearReadout();
    if (c != Cream) ShowForms(c);
  }
  SetPanel(panels::kAngle, "unbunt");
  angle_.reset();
}

// A strip has no background: every table colour is named, and the white below the last colour
// or beside the strip reads as white. The angle panel keeps its text when the colour is found.
void PointerReadout::ShowStripColor(TColor colour) {
  const TColor c = Low24(colour);
  const int n = FindSlot(table_, count_, c);
  if (n > 0) {
    ShowSlot(n);
  } else {
    ClearReadout();
    ShowForms(c);
  }
}

void PointerReadout::ShowSlot(int slot) {
  const ColorDef& def = table_[slot];
  SetPanel(panels::kNumber, std::to_string(slot) + ".");
  SetPanel(panels::kName, SlotNameText(def));
  ShowForms(def.Color);
}

void PointerReadout::ShowForms(TColor colour) {
  SetPanel(panels::kHex, HexText(colour));
  SetPanel(panels::kRgb, ColorToRgbText(colour));
}

void PointerReadout::SetPanel(int panel, std::string text) {
  texts_.at(panel) = std::move(text);
}

const std::string& PointerReadout::Text(int panel) const {
  return texts_.at(panel);
}

ShownColour PointerReadout::Colour() const {
  const std::string& hex = Text(panels::kHex);
  if (hex.empty()) return {};  // white on the chart, Cream on the grey line: no colour shown
  const std::string& name = Text(panels::kName);
  return {name.empty() ? hex : name, shown_ == Surface::Chart ? angle_ : std::nullopt};
}
