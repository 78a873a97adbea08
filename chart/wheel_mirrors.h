#pragma once
// The wheel is computed a quarter at a time: each pixel (u, w) of the upper-right quarter
// stands for up to four pixels, (±u, ±w) about the centre. All four share v and s, and their
// hues, e, 180 − e, 180 + e and 360 − e for the quarter pixel's rounded elevation e, sit at
// f or 60 − f within their sectors (f = e mod 60). So they share p and the two ramps
//   q(f) = v − v·s·f / 15300   and   t(f) = v − v·s·(60 − f) / 15300,
// where an image at 60 − f takes q(f) for its t and t(f) for its q. The table below says,
// per elevation and image, which of v, q(f), t(f), p feeds each channel.

#include <array>

#include "chart/hsv_sectors.h"
#include "chart/wheel_angles.h"

enum WheelImage { kUpperRight, kUpperLeft, kLowerRight, kLowerLeft, kWheelImages };

constexpr int kHalfTurnDegrees = 180;

// Hue of each image for elevation e, counter-clockwise from the right; 0 is written as 360.
constexpr int ImageHue(int e, WheelImage image) {
  switch (image) {
    case kUpperRight:
      return e == 0 ? kFullTurnDegrees : e;
    case kUpperLeft:
      return kHalfTurnDegrees - e;
    case kLowerRight:
      return kFullTurnDegrees - e;
    default:
      return kHalfTurnDegrees + e;
  }
}

using ImageRoles = std::array<SectorRoles, kWheelImages>;

constexpr std::array<ImageRoles, kQuarterDegrees + 1> MakeMirrorRoles() {
  std::array<ImageRoles, kQuarterDegrees + 1> table{};
  for (int e = 0; e <= kQuarterDegrees; ++e) {
    for (int image = 0; image < kWheelImages; ++image) {
      const int hue = ImageHue(e, WheelImage(image)) % kFullTurnDegrees;
      SectorRoles roles = RolesOfSector(hue / kSectorDegrees);
      if (hue % kSectorDegrees != e % kSectorDegrees) {
        const auto swap = [](Ramp r) { return r == kQ ? kT : r == kT ? kQ : r; };
        roles = {swap(roles.red), swap(roles.green), swap(roles.blue)};
      }
      table[e][image] = roles;
    }
  }
  return table;
}

constexpr auto kMirrorRoles = MakeMirrorRoles();
