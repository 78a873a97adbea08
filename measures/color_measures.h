#pragma once
// Hue, saturation and intensity of a colour, bit for bit as the strips and markers need them:
// the hue's intermediate values are rounded to 32-bit floats at fixed steps (listed in
// color_measures.cpp), and rounding to whole numbers goes half to even.

#include <cstdint>

// Hexcone hue in whole degrees, 0 to 360; 0 for a grey. (255, 0, 1) gives 360, not 0.
float HueOf(std::uint8_t R, std::uint8_t G, std::uint8_t B);

// H: real hue, 0 < H < 360, after nudging blue away from green; S: 1 to 255; I: 1 to 339.
void RGBToHSI(std::uint8_t R, std::uint8_t G, std::uint8_t B, float& H, std::int32_t& S,
              std::int32_t& I);
