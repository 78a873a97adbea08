#pragma once
// The colour wheel computed the plain way, a square root and an arc tangent per pixel.
// MakeWheelBitmap must give exactly these pixels; tests compare the two and benchmarks
// measure the difference.

#include "platform/core/bitmap.h"

// Hue of the wheel pixel at offset (dx, dy) from the centre, dy growing downwards: the
// direction counter-clockwise from the right in whole degrees, 1 to 360 (the centre gets 270).
int WheelHue(int dx, int dy);

// Same contract as MakeWheelBitmap.
TBitmap MakeWheelBitmapReference(int size);
