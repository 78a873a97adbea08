#pragma once
// The two palette views: every colour as its marker, chromatic colours on the chart by hue and
// intensity, greys on the grey line by level; a later marker covers an earlier one.

#include <cstdint>

#include "catalogue/color_table.h"
#include "chart/chart_geometry.h"

// The 216 web-safe colours.
ViewBitmaps DrawNetscapeView(int chartSize, int greyWidth, int greyHeight);
// Slots 1..count of the table, in slot order.
ViewBitmaps DrawNamedView(const ColorTableArray& table, std::int32_t count, int chartSize,
                          int greyWidth, int greyHeight);
