#pragma once

#include "platform/core/bitmap.h"

// What one view of the chart draws: the chart itself and the grey line above it.
struct ViewBitmaps {
  TBitmap chart;     // white background
  TBitmap greyLine;  // Cream background
};
