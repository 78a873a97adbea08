#pragma once
// The two palette views: every colour as a 12-pixel marker in that very colour, chromatic
// colours on the chart by hue and intensity, greys on the grey line by level.

#include <cstdint>

#include "catalogue/color_table.h"
#include "chart/view_bitmaps.h"
#include "platform/core/bitmap.h"

// Colour marker of RGB(R, G, B) on the chart bitmap, placed by its hue H and intensity I.
void PlotColor(TBitmap& chart, std::uint8_t R, std::uint8_t G, std::uint8_t B);
// Grey marker of level v on the grey-line bitmap.
void PlotGrey(TBitmap& greyLine, std::uint8_t v);

// The 216 web-safe colours.
ViewBitmaps DrawNetscapeView(int chartSize, int greyWidth, int greyHeight);
// Slots 1..count of the table, in slot order.
ViewBitmaps DrawNamedView(const ColorTableArray& table, std::int32_t count, int chartSize,
                          int greyWidth, int greyHeight);
