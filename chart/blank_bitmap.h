#pragma once
// Every view starts from a bitmap filled with its background before anything is drawn.

#include "platform/core/bitmap.h"
#include "platform/core/color.h"

// A width × height bitmap whose clip rectangle is filled in `background`.
TBitmap BlankBitmap(int width, int height, TColor background);
