#pragma once
// The pointer's angle about the chart centre, as the read-out shows it.

#include <QString>

// Degrees counter-clockwise from the right of (336, 336), stored as a 32-bit float as the
// read-out always has, rounded half to even: 0 to 360 ("360º" just below the right axis).
int ChartAngleDegrees(int X, int Y);
// The angle followed by "º" (U+00BA, not the degree sign).
QString ChartAngleText(int X, int Y);
