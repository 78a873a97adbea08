/*
 * Computes the candidate levels of a hue's sector, then lets the role table pick one per channel.
 */
#include "chart/hsv_sectors.h"
#include "chart/wheel.h"

namespace {

constexpr int kBlueByte = 0, kGreenByte = 1, kRedByte = 2;

}  // namespace

void HSVToRGB(int hue, int s, int v, std::uint8_t* pixel) {
  int ramps[kRampCount] = {};
  ramps[kV] = v;
  SectorRoles roles{kV, kV, kV};  // no saturation: grey of level v, whatever the hue
  if (s != 0) {
    // Left at 360, the hue would select sector 6, which is black.
    if (hue == kFullTurnDegrees) hue = 0;
    const int f = hue % kSectorDegrees;
    ramps[kP] = v - v * s / kMaxChannel;
    // Hue 90, s 255, v 200 gives f = 30 and q = 200 − 100 = 100, the red.
    ramps[kQ] = v - v * s * f / kSectorScale;
    ramps[kT] = v - v * s * (kSectorDegrees - f) / kSectorScale;
    ramps[kZero] = 0;
    roles = RolesOfSector(hue / kSectorDegrees);
  }
  pixel[kBlueByte] = ChannelByte(ramps[roles.blue]);
  pixel[kGreenByte] = ChannelByte(ramps[roles.green]);
  pixel[kRedByte] = ChannelByte(ramps[roles.red]);
}
