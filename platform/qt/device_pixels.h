#pragma once
// Which device pixels show which window pixel on a screen of `ratio` device pixels per window
// pixel. Qt clips a widget to the device pixels from qRound(left · ratio) up to, not
// including, qRound(right · ratio); window pixel p therefore covers the device pixels
// [DeviceEdge(p), DeviceEdge(p + 1)): one or two of them at a ratio such as 1.25. Image
// controls paint by this rule and the mouse reads by it, so a press reads the pixel shown.

#include <QtGlobal>
#include <cmath>

// The first device pixel of window pixel `logical`, counted from the window's top-left.
inline int DeviceEdge(int logical, qreal ratio) {
  return qRound(logical * ratio);
}

// The window pixel that device pixel `device` shows: the p with
// DeviceEdge(p) <= device < DeviceEdge(p + 1).
inline int LogicalPixel(int device, qreal ratio) {
  int logical = static_cast<int>(std::ceil((device + 0.5) / ratio)) - 1;
  // The division rounds; settle on the pixel whose edges, rounded as Qt rounds, enclose it.
  while (DeviceEdge(logical, ratio) > device) --logical;
  while (DeviceEdge(logical + 1, ratio) <= device) ++logical;
  return logical;
}
