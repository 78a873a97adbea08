#pragma once
// The colour wheel with the full grey scale.

#include <cstdint>

#include "chart/view_bitmaps.h"
#include "platform/core/bitmap.h"

// Integer HSV to the 3-byte pixel (blue, green, red). hue 0..360 (360 = 0), s and v 0..255;
// v = 256 at the wheel's rim is clamped to 255 per channel.
void HSVToRGB(int hue, int s, int v, std::uint8_t* pixel);

// A size × size bitmap: white, with the disc of radius 256 around (336, 336). The layout is
// fixed by the chart, whatever the size: a smaller bitmap holds the part of the disc that fits,
// a larger one stays white beyond the chart.
TBitmap MakeWheelBitmap(int size);

// The wheel on a chartSize × chartSize chart and all 256 grey levels on the grey line.
ViewBitmaps DrawWheelView(int chartSize, int greyWidth, int greyHeight);
