// The status bar's read-out of the chart, the grey line and the strips.
#include <QAccessible>

#include "readout/chart_angle.h"
#include "tests/app/readout_fixture.h"

namespace {

using Texts = std::vector<std::string>;
const std::string kDeg = "\u00BA";  // "º", not the degree sign

std::string HexOf(QRgb p) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", qRed(p), qGreen(p), qBlue(p));
  return text;
}
std::string RgbOf(QRgb p) {
  return "rgb(" + std::to_string(qRed(p)) + "," + std::to_string(qGreen(p)) + "," +
         std::to_string(qBlue(p)) + ")";
}

TEST_F(ReadoutTest, PanelsStartEmptyAndEmptyAgainOnRelease) {
  EXPECT_EQ(Readout(), Texts(5, ""));
  ChooseView(form().AllRButton);
  Press(OnChart(436, 336));
  EXPECT_EQ(Readout(), (Texts{"", "", "#643D3D", "rgb(100,61,61)", "0" + kDeg}));
  EXPECT_TRUE(form().IsTracking());
  Release(OnChart(436, 336));
  EXPECT_EQ(Readout(), Texts(5, ""));
  EXPECT_FALSE(form().IsTracking());
}

TEST_F(ReadoutTest, WheelPositionsShowTheColourThereAndThePointerAngle) {
  ChooseView(form().AllRButton);
  // The angle of each chart position is the read-out's own (tests/readout); here the window
  // must hand it the pixel and the position in chart coordinates.
  const std::pair<int, int> positions[] = {{536, 336}, {336, 136}, {136, 336}, {336, 536},
                                           {336, 336}, {536, 337}, {336, 236}, {200, 200}};
  for (auto [X, Y] : positions) {
    Press(OnChart(X, Y));
    const QRgb shown = form().ColorImage->Picture().pixel(X, Y);
    const Texts texts = Readout();
    EXPECT_EQ(texts[2], HexOf(shown)) << X << "," << Y;
    EXPECT_EQ(texts[3], RgbOf(shown)) << X << "," << Y;
    EXPECT_EQ(texts[4], ChartAngleText(X, Y)) << X << "," << Y;
    Release(OnChart(X, Y));
  }
  // Worked pixels of the wheel: no table colour, so no number and name.
  Press(OnChart(336, 236));
  EXPECT_EQ(Readout(), (Texts{"", "", "#51643D", "rgb(81,100,61)", "90" + kDeg}));
  Release(OnChart(336, 236));
  // The centre is black, which the table names.
  Press(OnChart(336, 336));
  EXPECT_EQ(Readout(), (Texts{SlotOf("black"), "black", "#000000", "rgb(0,0,0)", "0" + kDeg}));
  Release(OnChart(336, 336));
}

TEST_F(ReadoutTest, NamedMarkerShowsNumberNameAndForms) {
  // Red's marker lies just right of the centre at intensity 255: corner (591, 337). The angle
  // is the pointer's, just below the right axis.
  Press(OnRedMarker());
  EXPECT_EQ(Readout(), (Texts{SlotOf("red"), "red", "#FF0000", "rgb(255,0,0)", "360" + kDeg}));
}

TEST_F(ReadoutTest, WhiteCoveredAndOutsidePositionsEmptyTheReadout) {
  ChooseView(form().AllRButton);
  for (auto [X, Y] : {std::pair{600, 600},  // white outside the disc
                      {300, 0},             // the chart's top row, under the top bar
                      {673, 300},           // its last column, under the right panel
                      {300, 700}}) {        // under the status bar
    Press(OnChart(336, 336));
    ASSERT_NE(Readout(), Texts(5, ""));
    Move(OnChart(X, Y));
    EXPECT_EQ(Readout(), Texts(5, "")) << X << "," << Y;
    Release(OnChart(X, Y));
  }
  // Far outside the window while the left button holds the chart.
  Press(OnChart(336, 336));
  Move(QPoint(-200, -300));
  EXPECT_EQ(Readout(), Texts(5, ""));
  EXPECT_TRUE(form().IsTracking());
  Release(QPoint(-200, -300));
  EXPECT_FALSE(form().IsTracking());
}

TEST_F(ReadoutTest, CapturedPointerOnTheMarginReadsCream) {
  ChooseView(form().AllRButton);
  Press(OnChart(336, 336));
  Move(QPoint(0, 124));  // window column 0: chart X = -1, Y = 100
  EXPECT_EQ(Readout(), (Texts{"", "", "#FFFBF0", "rgb(255,251,240)", "145" + kDeg}));
  Move(QPoint(300, 698));  // the window's row 698
  EXPECT_EQ(Readout()[2], "#FFFBF0");
}

TEST_F(ReadoutTest, GreyLineShowsMarkersGapsAndWhiteOffTheLine) {
  // Gray and grey share a value: the later slot answers.
  Press(At(form().AchromImage, 258, 0));
  EXPECT_EQ(Readout(), (Texts{SlotOf("grey"), "grey", "#808080", "rgb(128,128,128)", "unbunt"}));
  // Off the line while captured: white, which the table names.
  Move(At(form().AchromImage, 258, 40));
  EXPECT_EQ(Readout(), (Texts{SlotOf("white"), "white", "#FFFFFF", "rgb(255,255,255)", "unbunt"}));
  Release(At(form().AchromImage, 258, 40));
  // The Cream gap between markers.
  Press(At(form().AchromImage, 100, 0));
  EXPECT_EQ(Readout(), (Texts{"", "", "", "", "unbunt"}));
  Release(At(form().AchromImage, 100, 0));
  // The wheel's grey scale: levels that no table colour has show their forms only.
  ChooseView(form().AllRButton);
  Press(At(form().AchromImage, 2 * 100 + 2, 3));
  EXPECT_EQ(Readout(), (Texts{"", "", "#646464", "rgb(100,100,100)", "unbunt"}));
}

TEST_F(ReadoutTest, StripReadoutLeavesTheAngleAsItWas) {
  // A right press captures nothing, so the move reaches the strip with tracking on.
  Press(At(form().AchromImage, 258, 0), Qt::RightButton);
  Move(At(form().Sort0Image, 2, 0));  // the h strip starts with black
  EXPECT_EQ(Readout(), (Texts{SlotOf("black"), "black", "#000000", "rgb(0,0,0)", "unbunt"}));
  Release(At(form().Sort0Image, 2, 0), Qt::RightButton);
  EXPECT_EQ(Readout(), Texts(5, ""));
  // Beside a strip while it holds the left capture: white, reported like any colour.
  Press(At(form().Sort3Image, 2, 10));
  Move(At(form().Sort3Image, 40, 10));
  EXPECT_EQ(Readout(), (Texts{SlotOf("white"), "white", "#FFFFFF", "rgb(255,255,255)", ""}));
}

TEST_F(ReadoutTest, StripColourNotInTheTableEmptiesTheAngle) {
  CloseForm();
  UseColorFile(" navy 0,0,128\n rosy 200,100,100\n");
  OpenForm();
  Press(At(form().AchromImage, 50, 0), Qt::RightButton);
  ASSERT_EQ(panel(9), QStringLiteral("unbunt"));
  Move(At(form().Sort2Image, 2, 100));  // white below the two colours
  EXPECT_EQ(Readout(), (Texts{"", "", "#FFFFFF", "rgb(255,255,255)", ""}));
  Move(At(form().Sort2Image, 2, 1));
  EXPECT_EQ(Readout()[1], "navy");  // S of navy is lower than that of rosy
}

TEST_F(ReadoutTest, StripNamesAListColourNextToWhite) {
  CloseForm();
  UseColorFile(" navy 0,0,128\n almost 254,254,254\n white 255,255,255\n");
  OpenForm();
  const QImage& strip = form().Sort0Image->Picture();
  int row = 0;
  while (row < strip.height() && strip.pixel(2, row) != qRgb(254, 254, 254)) ++row;
  ASSERT_LT(row, strip.height()) << "no 254,254,254 on the strip";
  Press(At(form().Sort0Image, 2, row));
  EXPECT_EQ(Readout(), (Texts{"2.", "almost", "#FEFEFE", "rgb(254,254,254)", ""}));
  // Below the last colour the strip is white, which the list names too.
  Move(At(form().Sort0Image, 2, strip.height() - 1));
  EXPECT_EQ(Readout(), (Texts{"3.", "white", "#FFFFFF", "rgb(255,255,255)", ""}));
  Release(At(form().Sort0Image, 2, strip.height() - 1));
}

// A list saved on Linux is UTF-8 (here with a byte-order mark), one saved on Windows is
// Windows-1252: both name the colour alike.
TEST_F(ReadoutTest, NamesReadAlikeFromAUtf8AndAWindows1252List) {
  for (const std::string list : {"\xEF\xBB\xBF gr\xC3\xBCn 0,128,0\n", " gr\xFCn 0,128,0\n"}) {
    CloseForm();
    UseColorFile(list);
    OpenForm();
    Press(At(form().Sort0Image, 2, 1));
    EXPECT_EQ(Readout()[1], "gr\u00FCn");
    Release(At(form().Sort0Image, 2, 1));
  }
}

TEST_F(ReadoutTest, PanelsAreReadableByScreenReaders) {
  Press(OnRedMarker());
  for (int i : panels::kReadout) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(form().StatusBar->PanelWidget(i));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), panel(i)) << "panel " << i;
  }
}

}  // namespace
