/*
 * Builds a blank bitmap by passing its background to TBitmap's constructor.
 */
#include "chart/chart_geometry.h"

TBitmap BlankBitmap(int width, int height, TColor background) {
  return TBitmap(width, height, background);
}
