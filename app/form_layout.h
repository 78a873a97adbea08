#pragma once
// The window's fixed measures, in pixels at 96 dpi. The chart, the grey line and the strips
// take their sizes from the libraries that draw them.

#include <QRect>

#include "chart/chart_geometry.h"
#include "platform/core/color.h"
#include "strips/sort_strips.h"

namespace layout {

constexpr int kClientWidth = 700;
constexpr int kClientHeight = 720;

// The top bar and the status bar span the client's width; the right panel stands at its right
// edge between the two. Their places follow from the client's size (TsvgForm::LayoutEdgePanels).
constexpr int kTopPanelHeight = 25;
constexpr int kStatusBarHeight = 21;
constexpr int kRightPanelWidth = 26;

constexpr QRect kColorImage{1, 24, kChartSize, kChartSize};

// Inside the top panel.
constexpr QRect kLimitImage{555, 4, 64, 6};
constexpr QRect kAchromLabel{0, -1, 100, 13};
constexpr QRect kAchromImage{104, 5, kGreyLineWidth, kGreyLineHeight};
constexpr QRect kLogoImage{673, 0, 26, 25};
constexpr QRect kAllRButton{131, 10, 111, 17};
constexpr QRect kSvgRButton{389, 10, 145, 17};
constexpr QRect kNetRButton{256, 10, 119, 17};
constexpr QRect kExitButton{631, 3, 31, 19};

// Inside the right panel.
constexpr QRect kBorderImage{0, 60, 25, 590};
constexpr QRect kSort0Image{1, 61, kStripWidth, kStripHeight};
constexpr QRect kSort1Image{7, 61, kStripWidth, kStripHeight};
constexpr QRect kSort2Image{13, 61, kStripWidth, kStripHeight};
constexpr QRect kSort3Image{19, 61, kStripWidth, kStripHeight};
constexpr QRect kHSILabel{0, 47, 24, 13};
constexpr QRect kSVGLabel{1, 7, 22, 13};
constexpr QRect kSortLabel{2, 19, 20, 13};
constexpr QRect kNachLabel{0, 30, 27, 13};

// The light grey of the right panel and the status bar's blank panels, set apart from the
// window's Cream.
constexpr TColor clBtnFace = RGB(240, 240, 240);

}  // namespace layout
