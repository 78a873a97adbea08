#include "chart/chart_geometry.h"

TBitmap BlankBitmap(int width, int height, TColor background) {
  TBitmap bitmap(width, height);
  TCanvas canvas(bitmap);
  canvas.SetBrushColor(background);
  canvas.FillClipRect();
  return bitmap;
}
