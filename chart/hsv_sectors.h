#pragma once
// The six 60-degree sectors of the hue circle and which of the values v, p, q, t each colour
// channel takes in them, as a table shared by the single-pixel conversion and the wheel.

#include <cstdint>

constexpr int kFullTurnDegrees = 360;  // hue 360 is hue 0
constexpr int kSectorDegrees = 60;
constexpr int kSectors = 6;
constexpr int kMaxChannel = 255;
constexpr int kSectorScale = kMaxChannel * kSectorDegrees;  // 15300, divides v·s·f

// p = v − v·s/255 is the floor of a sector; q falls and t rises as the hue moves through it.
enum Ramp : std::uint8_t { kV, kQ, kT, kP, kZero, kRampCount };

struct SectorRoles {
  Ramp red, green, blue;
};

// Sector 6 stands for every hue outside 0..359: black.
constexpr SectorRoles kSectorRoles[kSectors + 1] = {
    {kV, kT, kP},           // 0: red to yellow
    {kQ, kV, kP},           // 1: yellow to green
    {kP, kV, kT},           // 2: green to cyan
    {kP, kQ, kV},           // 3: cyan to blue
    {kT, kP, kV},           // 4: blue to magenta
    {kV, kP, kQ},           // 5: magenta to red
    {kZero, kZero, kZero},  // outside
};

constexpr const SectorRoles& RolesOfSector(int sector) {
  return kSectorRoles[sector >= 0 && sector < kSectors ? sector : kSectors];
}

// The rim reaches v = 256; clamp so the channel fits a byte.
constexpr std::uint8_t ChannelByte(int channel) {
  return static_cast<std::uint8_t>(channel < 0 ? 0 : channel > kMaxChannel ? kMaxChannel : channel);
}
