#pragma once
// What the status bar shows while a mouse button is held on the chart, the grey line or a
// strip: the tracking rule, the colour lookups and the texts of the five read-out panels. The
// window reads the pixel under the pointer and hands it here with the event; it writes Text()
// of each read-out panel to its status bar afterwards.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/color_table.h"
#include "platform/core/color.h"
#include "readout/status_panels.h"

// The images that report the colour under the pointer.
enum class Surface { Chart, GreyLine, Strip };

// A pixel read under the pointer: the surface, its colour as read (only the low 24 bits count)
// and the position relative to the image, which the chart turns into the angle.
struct PointerAt {
  Surface surface = Surface::Chart;
  TColor colour = 0;
  int X = 0;
  int Y = 0;
};

// The colour the read-out shows, as values: what a screen reader is told of it.
struct ShownColour {
  // Its name in the list, or its "#RRGGBB" form where it has none; empty where the read-out
  // shows no colour.
  std::string name;
  // On the chart, the pointer's angle in whole degrees; none elsewhere, also where a strip
  // leaves the chart's angle standing in its panel.
  std::optional<int> angle;
};

// The text a table slot's name shows as: every name the read-out shows passes through here.
std::string SlotNameText(const ColorDef& slot);

class PointerReadout {
 public:
  // Reads the table at every lookup: it may be filled after the read-out is made.
  PointerReadout(const ColorTableArray& table, const std::int32_t& count);

  // Events on one of the six images: a press starts tracking and shows the read-out, a move
  // shows it only while tracking, a release empties it and ends tracking.
  void Press(const PointerAt& at);
  void Move(const PointerAt& at);
  void Release();
  // A press or move on the window's uncovered margin ends tracking.
  void TouchMargin();

  void ClearReadout();
  void ShowChartColor(TColor colour, int X, int Y);
  void ShowGreyColor(TColor colour);
  void ShowStripColor(TColor colour);

  // The current text of a read-out panel (panels::kReadout).
  const std::string& Text(int panel) const;

  // The colour the read-out shows, and on the chart the angle its panel shows.
  ShownColour Colour() const;

  bool Tracking = false;

 private:
  void Show(const PointerAt& at);
  void SetPanel(int panel, std::string text);
  void ShowSlot(int slot);
  void ShowForms(TColor colour);

  const ColorTableArray& table_;
  const std::int32_t& count_;
  std::array<std::string, panels::kCount> texts_;
  // The surface of the last read-out: only the chart's writes the angle panel, which a strip's
  // leaves as it was.
  Surface shown_ = Surface::Chart;
  // The angle the chart's read-out wrote to its panel, while the panel shows it.
  std::optional<int> angle_;
};
