#pragma once
// Fixed sizes of the chart and the grey line, in pixels.

constexpr int kChartSize = 674;        // the chart is square
constexpr int kChartCentre = 336;      // centre (336, 336)
constexpr int kWheelRadius = 256;      // the disc includes dx² + dy² = 256²
constexpr int kGreyLineWidth = 514;    // grey level v owns columns 2v + 2 and 2v + 3
constexpr int kGreyLineHeight = 4;
