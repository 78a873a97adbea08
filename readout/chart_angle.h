#pragma once
// The pointer's angle about the chart centre, as the read-out shows it.

#include <string>
#include <string_view>

// Degrees counter-clockwise from the right of (336, 336), held as a 32-bit float and rounded
// half to even: 0 to 360 ("360º" just below the right axis).
int ChartAngleDegrees(int X, int Y);
// The mark after an angle: "º" (U+00BA, not the degree sign), in UTF-8.
inline constexpr std::string_view kDegreeMark = "\u00BA";

// An angle in whole degrees as the read-out shows it: followed by kDegreeMark.
std::string AngleText(int degrees);
// The pointer's angle as the read-out shows it.
std::string ChartAngleText(int X, int Y);
