// The read-out's texts and its tracking rule, on small colour tables of the test's own.
#include "readout/pointer_readout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "readout/chart_angle.h"
#include "readout/status_panels.h"

namespace {

using Texts = std::vector<std::string>;
const std::string kDeg = "\u00BA";  // "º", not the degree sign
const Texts kEmpty(5, "");

struct Table {
  ColorTableArray slots{};
  std::int32_t count = 0;

  explicit Table(const std::vector<std::pair<std::string, TColor>>& colours) {
    for (const auto& [name, colour] : colours) slots[++count] = ColorDef{name, colour, 0};
  }
};

// A few of the shipped colours, with gray and grey sharing a value as they do there.
const std::vector<std::pair<std::string, TColor>> kNamed = {
    {"black", clBlack}, {"red", RGB(255, 0, 0)},  {"gray", clGray},
    {"grey", clGray},   {"navy", RGB(0, 0, 128)}, {"white", clWhite},
};

Texts Shown(const PointerReadout& readout) {
  Texts texts;
  for (int panel : panels::kReadout) texts.push_back(readout.Text(panel));
  return texts;
}

TEST(ChartAngle, CountsCounterClockwiseFromTheRightOfTheCentre) {
  struct Case {
    int X, Y;
    int degrees;
  };
  const Case cases[] = {
      {536, 336, 0},   {336, 136, 90},  {136, 336, 180},
      {336, 536, 270}, {336, 336, 0},  // the centre
      {536, 337, 360},                 // 359.71 rounds up and is not folded back to 0
      {336, 236, 90},  {200, 200, 135}, {-1, 100, 145},  // beside the chart, on the margin
      {181, 134, 128}, {383, -21, 82},                   // 127.5 and 82.5 as floats: half to even
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChartAngleDegrees(c.X, c.Y), c.degrees) << c.X << "," << c.Y;
    EXPECT_EQ(ChartAngleText(c.X, c.Y), std::to_string(c.degrees) + kDeg) << c.X << "," << c.Y;
  }
}

// Each row starts from red's read-out on the chart, so that what a surface leaves alone shows.
TEST(PointerReadout, EachSurfaceNamesTableColoursAndShowsTheirForms) {
  const TColor nearWhite = RGB(254, 254, 254);
  const std::vector<std::pair<std::string, TColor>> navyOnly = {{"navy", RGB(0, 0, 128)}};
  const std::vector<std::pair<std::string, TColor>> whites = {{"white", clWhite},
                                                              {"almost", nearWhite}};
  const Texts red = {"2.", "red", "#FF0000", "rgb(255,0,0)", "360" + kDeg};
  const Texts whiteForms = {"", "", "#FFFFFF", "rgb(255,255,255)", ""};
  const Texts nearWhiteForms = {"", "", "#FEFEFE", "rgb(254,254,254)", ""};
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, TColor>> table;
    PointerAt at;
    Texts shown;
  };
  using enum Surface;
  // clang-format off
  const std::vector<Case> cases = {
      // The chart: white is its background and shows nothing, though the table names it.
      {"wheel colour in no slot", kNamed, {Chart, RGB(100, 61, 61), 436, 336},
       {"", "", "#643D3D", "rgb(100,61,61)", "0" + kDeg}},
      {"black centre", kNamed, {Chart, clBlack, 336, 336},
       {"1.", "black", "#000000", "rgb(0,0,0)", "0" + kDeg}},
      {"red marker", kNamed, {Chart, RGB(255, 0, 0), 592, 338}, red},
      {"the top byte of a read is ignored", kNamed, {Chart, 0xAB000000u | RGB(255, 0, 0), 592, 338},
       red},
      {"white chart", kNamed, {Chart, clWhite, 600, 600}, kEmpty},
      {"no pixel reads as white", kNamed, {Chart, kNoPixel, 300, 0}, kEmpty},
      {"Cream on the margin", kNamed, {Chart, Cream, -1, 100},
       {"", "", "#FFFBF0", "rgb(255,251,240)", "145" + kDeg}},
      {"Cream on the margin, named", {{"cream", Cream}}, {Chart, Cream, -1, 100},
       {"1.", "cream", "#FFFBF0", "rgb(255,251,240)", "145" + kDeg}},
      {"chart, empty table", {}, {Chart, clBlack, 336, 336},
       {"", "", "#000000", "rgb(0,0,0)", "0" + kDeg}},
      // The grey line: Cream is its background; off the line the read is white.
      {"gray and grey share a value: the later slot answers", kNamed, {GreyLine, clGray, 258, 0},
       {"4.", "grey", "#808080", "rgb(128,128,128)", "unbunt"}},
      {"off the line: white, named", kNamed, {GreyLine, kNoPixel, 258, 40},
       {"6.", "white", "#FFFFFF", "rgb(255,255,255)", "unbunt"}},
      {"off the line: white, not named", navyOnly, {GreyLine, kNoPixel, 258, 40},
       {"", "", "#FFFFFF", "rgb(255,255,255)", "unbunt"}},
      {"the Cream gap between markers", kNamed, {GreyLine, Cream, 100, 0},
       {"", "", "", "", "unbunt"}},
      {"a level no slot holds", kNamed, {GreyLine, RGB(100, 100, 100), 202, 3},
       {"", "", "#646464", "rgb(100,100,100)", "unbunt"}},
      // A strip has no background; a colour it finds leaves the angle as it was.
      {"strip colour", kNamed, {Strip, clBlack, 2, 0},
       {"1.", "black", "#000000", "rgb(0,0,0)", "360" + kDeg}},
      {"white below the last colour, named", kNamed, {Strip, kNoPixel, 2, 500},
       {"6.", "white", "#FFFFFF", "rgb(255,255,255)", "360" + kDeg}},
      {"white below the last colour, not named", navyOnly, {Strip, clWhite, 2, 500}, whiteForms},
      {"254,254,254 is a colour like any other", {{"navy", RGB(0, 0, 128)}, {"almost", nearWhite}},
       {Strip, nearWhite, 2, 4}, {"2.", "almost", "#FEFEFE", "rgb(254,254,254)", "360" + kDeg}},
      {"254,254,254 beside white", whites, {Strip, nearWhite, 2, 4},
       {"2.", "almost", "#FEFEFE", "rgb(254,254,254)", "360" + kDeg}},
      {"white beside 254,254,254", whites, {Strip, clWhite, 2, 500},
       {"1.", "white", "#FFFFFF", "rgb(255,255,255)", "360" + kDeg}},
      {"strip, empty table", {}, {Strip, nearWhite, 2, 4}, nearWhiteForms},
  };
  // clang-format on
  for (const Case& c : cases) {
    Table table(kNamed);
    PointerReadout readout(table.slots, table.count);
    readout.Press({Chart, RGB(255, 0, 0), 592, 338});
    ASSERT_EQ(Shown(readout), red);
    table = Table(c.table);
    readout.Press(c.at);
    EXPECT_EQ(Shown(readout), c.shown) << c.what;
  }
}

// The loader has decoded the names to UTF-8 already: decoding them again would garble them.
TEST(PointerReadout, NamesShowAsTheTableHoldsThem) {
  const Table table({{"gr\u00FCn", RGB(0, 128, 0)}, {"\u201Cquoted\u201D", RGB(1, 2, 3)}});
  PointerReadout readout(table.slots, table.count);
  readout.Press({Surface::Strip, RGB(0, 128, 0), 2, 0});
  EXPECT_EQ(readout.Text(panels::kName), "gr\u00FCn");
  readout.Press({Surface::Chart, RGB(1, 2, 3), 10, 10});
  EXPECT_EQ(readout.Text(panels::kName), "\u201Cquoted\u201D");
}

// The tracking rule, one row per event: what it does to tracking and to the read-out.
TEST(PointerReadout, TrackingFollowsPressesMovesReleasesAndTheMargin) {
  const Table table(kNamed);
  const PointerAt red{Surface::Chart, RGB(255, 0, 0), 592, 338};
  const PointerAt black{Surface::GreyLine, clBlack, 2, 0};
  const Texts redShown = {"2.", "red", "#FF0000", "rgb(255,0,0)", "360" + kDeg};
  const Texts blackShown = {"1.", "black", "#000000", "rgb(0,0,0)", "unbunt"};
  enum class Event { Press, Move, Release, Margin };
  struct Case {
    const char* what;
    bool trackingBefore;
    Event event;
    bool trackingAfter;
    Texts shown;
  };
  const Case cases[] = {
      {"press while idle", false, Event::Press, true, blackShown},
      {"press while tracking", true, Event::Press, true, blackShown},
      {"move while tracking", true, Event::Move, true, blackShown},
      {"move while idle changes nothing", false, Event::Move, false, redShown},
      {"release while tracking", true, Event::Release, false, kEmpty},
      {"release while idle", false, Event::Release, false, kEmpty},
      {"margin while tracking", true, Event::Margin, false, kEmpty},
      {"margin while idle changes nothing", false, Event::Margin, false, redShown},
  };
  for (const Case& c : cases) {
    PointerReadout readout(table.slots, table.count);
    readout.ShowChartColor(red.colour, red.X, red.Y);
    readout.Tracking = c.trackingBefore;
    switch (c.event) {
      case Event::Press:
        readout.Press(black);
        break;
      case Event::Move:
        readout.Move(black);
        break;
      case Event::Release:
        readout.Release();
        break;
      case Event::Margin:
        readout.TouchMargin();
        break;
    }
    EXPECT_EQ(readout.Tracking, c.trackingAfter) << c.what;
    EXPECT_EQ(Shown(readout), c.shown) << c.what;
  }
}

// The colour each read-out shows, as a screen reader is told it, each row after red's on the
// chart: the angle only of the chart's own read-out, never the one a strip leaves standing.
TEST(PointerReadout, GivesTheNameOrTheHexFormAndTheChartsAngle) {
  const Table table(kNamed);
  struct Case {
    const char* what;
    PointerAt at;
    std::string name;
    std::optional<int> angle;
  };
  using enum Surface;
  const Case cases[] = {
      {"named colour on the chart", {Chart, RGB(255, 0, 0), 592, 338}, "red", 360},
      {"unnamed colour on the chart", {Chart, RGB(100, 61, 61), 436, 336}, "#643D3D", 0},
      {"the chart's white", {Chart, clWhite, 600, 600}, "", {}},
      {"Cream on the margin", {Chart, Cream, -1, 100}, "#FFFBF0", 145},
      {"named grey on the grey line", {GreyLine, clGray, 258, 0}, "grey", {}},
      {"unnamed grey on the grey line", {GreyLine, RGB(100, 100, 100), 202, 3}, "#646464", {}},
      {"the grey line's Cream gap", {GreyLine, Cream, 100, 0}, "", {}},
      {"named strip colour", {Strip, clBlack, 2, 0}, "black", {}},
      {"unnamed strip colour", {Strip, RGB(1, 2, 3), 2, 0}, "#010203", {}},
  };
  for (const Case& c : cases) {
    PointerReadout readout(table.slots, table.count);
    readout.Press({Chart, RGB(255, 0, 0), 592, 338});
    readout.Move(c.at);
    EXPECT_EQ(readout.Colour().name, c.name) << c.what;
    EXPECT_EQ(readout.Colour().angle, c.angle) << c.what;
    readout.Release();
    EXPECT_EQ(readout.Colour().name, "") << c.what << ", released";
    EXPECT_EQ(readout.Colour().angle, std::nullopt) << c.what << ", released";
  }
}

TEST(PointerReadout, LooksUpTheTableAsItIsAtTheEvent) {
  // The window makes its read-out before the colour list is read.
  Table table({});
  PointerReadout readout(table.slots, table.count);
  readout.Press({Surface::Strip, clBlack, 2, 0});
  EXPECT_EQ(readout.Text(panels::kName), "");
  table = Table({{"black", clBlack}});
  readout.Move({Surface::Strip, clBlack, 2, 0});
  EXPECT_EQ(readout.Text(panels::kName), "black");
}

}  // namespace
