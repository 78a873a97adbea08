#pragma once
// What a screen reader says of the window's surfaces: a short name for each and what it does.
// Nobody sees these texts; the captions the window shows are in captions.h and the status
// bar's in readout/status_panels.h.

#include <QString>
#include <QStringView>

struct ShownColour;

namespace spoken {

// The chart's name is followed by the checked view's caption: "Farbtafel: nur Netscape-Farben".
constexpr QStringView kChart = u"Farbtafel: ";
constexpr QStringView kChartDescription =
    u"Die Farben der gewählten Ansicht, nach Farbton (Winkel um die Mitte) und Intensität "
    u"(Abstand von der Mitte) angeordnet.";
constexpr QStringView kGreyLine = u"Graulinie";
constexpr QStringView kGreyLineDescription =
    u"Die unbunten Farben (Graustufen) der gewählten Ansicht, nach Helligkeit angeordnet.";

// The four strips, left to right, each with its sort key.
constexpr QStringView kStrips[4] = {u"Streifen nach h", u"Streifen nach H", u"Streifen nach S",
                                    u"Streifen nach I"};
constexpr QStringView kStripDescriptions[4] = {
    u"Die benannten Farben, sortiert nach dem Farbton in ganzen Grad (h).",
    u"Die benannten Farben, sortiert nach dem Farbton (H).",
    u"Die benannten Farben, sortiert nach der Sättigung (S).",
    u"Die benannten Farben, sortiert nach der Intensität (I)."};

// Follows the description of each surface that reads colours.
constexpr QStringView kHoldToRead =
    u" Eine gehaltene Maustaste nennt in der Statusleiste die Farbe unter dem Mauszeiger.";

constexpr QStringView kTopPanel = u"Kopfleiste";
constexpr QStringView kTopPanelDescription =
    u"Die Graulinie, die Wahl der Ansicht und die Schaltfläche Ende.";
constexpr QStringView kRightPanel = u"Sortierte Farben";
constexpr QStringView kRightPanelDescription =
    u"Die benannten Farben in vier Streifen, sortiert nach h, H, S und I.";
constexpr QStringView kStatusBar = u"Statusleiste";
constexpr QStringView kStatusBarDescription =
    u"Nennt die Farbe unter dem Mauszeiger, solange eine Maustaste auf der Farbtafel, der "
    u"Graulinie oder einem Streifen gehalten wird: Nummer und Name in der Farbliste, #RRGGBB, "
    u"rgb() und auf der Farbtafel den Winkel.";

// Follows the chart's angle in what is said of a colour.
constexpr QStringView kDegrees = u" Grad";

// What is said of the colour a held mouse button reads: its name, or its "#RRGGBB" form where it
// has none, and on the chart the pointer's angle ("red, 360 Grad"). Empty where no colour is
// shown.
QString Colour(const ShownColour& colour);

}  // namespace spoken
