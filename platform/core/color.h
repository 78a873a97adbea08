#pragma once
// Colour values as the whole program stores them: 0x00BBGGRR, red in the low byte.

#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return TColor{r} | (TColor{g} << 8) | (TColor{b} << 16);
}
constexpr std::uint8_t GetRValue(TColor c) {
  return static_cast<std::uint8_t>(c);
}
constexpr std::uint8_t GetGValue(TColor c) {
  return static_cast<std::uint8_t>(c >> 8);
}
constexpr std::uint8_t GetBValue(TColor c) {
  return static_cast<std::uint8_t>(c >> 16);
}

// The largest value of one channel.
constexpr int kMaxChannel = 255;

// Pixels read back from a surface carry a fourth byte; only the colour counts.
constexpr TColor Low24(TColor c) {
  return c & 0xFFFFFFu;
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clGray = RGB(128, 128, 128);
// The window's, the top bar's and the grey line's background.
constexpr TColor Cream = RGB(255, 251, 240);
// What a pixel read gives where the surface holds no pixel.
constexpr TColor kNoPixel = 0xFFFFFFFFu;
