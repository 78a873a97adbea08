// The window keeps its designed light face whatever colour scheme, style or contrast setting
// the desktop asks for: every text stands out from its own background, and the chart, the grey
// line and the strips stay exact (the views' tests run in this program too). ctest runs it once
// per scheme; FARBKREIS_DESKTOP_* name what the desktop of a run asked for: a platform theme,
// which the program never loads, or a Qt style, which it replaces.
#include <QApplication>
#include <QFile>
#include <QStyle>
#include <cmath>
#include <cstdlib>

#include "platform/qt/designed_look.h"
#include "tests/app/caption_ink.h"
#include "tests/app/readout_fixture.h"
#include "tests/support/desktop_look.h"

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb colour) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
         0.0722 * channel(qBlue(colour));
}
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string Hex(QRgb colour) {
  return QColor(colour).name().toStdString();
}

// A desktop's platform theme would hand the program its palette before the program sets its own;
// none is loaded, so what the program finds is Qt's own light face under every desktop.
TEST(DesktopSchemeTest, NoDesktopPlatformThemeIsLoaded) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  EXPECT_FALSE(mapped.contains("/platformthemes/")) << "a platform theme plugin is loaded";
  EXPECT_FALSE(mapped.contains("libgtk-3")) << "GTK 3 is loaded";
}

TEST(DesktopSchemeTest, TheStyleOfThisRunIsInForceAndTheProgramKeepsItsOwn) {
  const char* style = std::getenv("FARBKREIS_DESKTOP_STYLE");
  if (!style) GTEST_SKIP() << "the desktop asks for no style";
  EXPECT_EQ(DesktopLookBeforeDesignedLook().style.toStdString(), style);
  EXPECT_EQ(QApplication::style()->name().toStdString(), "fusion");
}

// The designed palette is the one the window had from Qt, colour for colour, so no pixel of it
// changes; a desktop's dark or high-contrast scheme does not reach it.
TEST(DesktopSchemeTest, DesignedPaletteIsTheDefaultLightFace) {
  if (std::getenv("FARBKREIS_DESKTOP_STYLE")) GTEST_SKIP() << "the desktop's style has a palette";
  const QPalette designed = DesignedPalette();
  const QPalette& desktop = DesktopLookBeforeDesignedLook().palette;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto r = static_cast<QPalette::ColorRole>(role);
      EXPECT_EQ(designed.color(group, r).name(QColor::HexArgb).toStdString(),
                desktop.color(group, r).name(QColor::HexArgb).toStdString())
          << "group " << group << ", role " << role;
    }
}

TEST_F(ReadoutTest, EveryTextStandsOutFromItsOwnBackground) {
  // A button held on red's marker fills the five read-out panels.
  Press(OnRedMarker());
  for (int i : panels::kReadout) ASSERT_FALSE(panel(i).isEmpty()) << "panel " << i;
  const QImage shot = form().grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (QWidget* control : CaptionedControls(form())) {
    const QPoint origin = control->mapTo(&form(), QPoint(0, 0));
    const QRect shown = VisiblePart(control);
    const QRect ink = CaptionInk(control).intersected(shown).translated(origin);
    const QRect room = CaptionLineOf(control).room.intersected(shown).translated(origin);
    const QRgb background = MostCommonColour(shot, room);
    // The ink's own colour is where the letters are solid: the pixel that differs most.
    QRgb strongest = background;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
      for (int x = ink.left(); x <= ink.right(); ++x)
        if (Contrast(shot.pixel(x, y), background) > Contrast(strongest, background))
          strongest = shot.pixel(x, y);
    EXPECT_GE(Contrast(strongest, background), 3.0)
        << control->objectName().toStdString() << " \"" << CaptionLineOf(control).text.toStdString()
        << "\": ink " << Hex(strongest) << " on " << Hex(background);
  }
  Release(OnRedMarker());
}

}  // namespace
