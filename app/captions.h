#pragma once
// The texts the window shows on itself and its controls. The status bar's are in
// readout/status_panels.h, what a screen reader says in accessible_texts.h. --help names the
// buttons' captions and keys from here, and so does the manual page, whose captions CMake reads
// from this file (cmake/ManualCaptions.cmake): keep each of those on one line.

#include <QStringView>

namespace captions {

// A leading blank, and two blanks before the parenthesis.
constexpr QStringView kWindow = u" Farbkreis, Netscape-Farben und benannte SVG-Farben  (SVG 1.1)";
constexpr QStringView kAchromLabel = u" unbunt (Graustufen):";

// The view buttons and the exit button; the letter after '&' is the control's key.
constexpr QStringView kAllRButton = u"&Farbkreis+Graulinie";
constexpr QStringView kNetRButton = u"nur &Netscape-Farben";
constexpr QStringView kSvgRButton = u"nur benannte &SVG-Farben";
constexpr QStringView kExitButton = u"&Ende";

// Over the strips, top to bottom: "SVG sort. nach: hHSI", the letters standing over the strips.
constexpr QStringView kSVGLabel = u"SVG";
constexpr QStringView kSortLabel = u"sort.";
constexpr QStringView kNachLabel = u"nach:";
constexpr QStringView kHSILabel = u"hHSI";

}  // namespace captions
