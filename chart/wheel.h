#pragma once
// The colour wheel with the full grey scale, and the integer HSV conversion it is made of.

#include <cstdint>

#include "chart/chart_geometry.h"
#include "platform/core/bitmap.h"

constexpr int kFullTurnDegrees = 360;  // hue 360 is hue 0
constexpr int kWheelRadiusSquared = kWheelRadius * kWheelRadius;

// Integer HSV to the 3-byte pixel (blue, green, red). hue 0..360 (360 = 0), s and v 0..255;
// v = 256 at the wheel's rim is clamped to 255 per channel.
void HSVToRGB(int hue, int s, int v, std::uint8_t* pixel);

// Saturation and value of the wheel pixel at squared distance d2 = 0..65536 from the centre:
// s = Round(√d2 × 255 / 256) and v = Round(√d2), half to even; v reaches 256 at the rim.
int WheelSaturation(int d2);
int WheelValue(int d2);

// A size × size bitmap: white, with the disc of radius 256 around (336, 336). The layout is
// fixed by the chart, whatever the size: a smaller bitmap holds the part of the disc that fits,
// a larger one stays white beyond the chart.
TBitmap MakeWheelBitmap(int size);

// The wheel on a chartSize × chartSize chart and all 256 grey levels on the grey line.
ViewBitmaps DrawWheelView(int chartSize, int greyWidth, int greyHeight);
