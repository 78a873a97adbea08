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

// The window pixel shown under a pointer at `position` (in window pixels, as the window system
// reports it) on a surface whose window pixels start `margin` window pixels in: Qt's own title
// bar and border under Wayland. There the window's first device pixel lies at
// qRound(margin · ratio) in the surface, while the position is the surface's less the unrounded
// margin, half a device pixel apart at a ratio such as 1.25 with a margin of 30.
inline int PointerPixel(qreal position, int margin, qreal ratio) {
  // The position reaches us divided by the ratio, possibly a ratio of float precision, so
  // multiplying back may land a little below the whole number it was.
  constexpr qreal kSlack = 0.01;
  const int surfaceDevice = static_cast<int>(std::floor((position + margin) * ratio + kSlack));
  return LogicalPixel(surfaceDevice - qRound(margin * ratio), ratio);
}
