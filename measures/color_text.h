#pragma once
// The texts the read-out shows for a colour. The top byte of a colour value is ignored.

#include <cstdint>
#include <string>

#include "platform/core/color.h"

std::string ByteToHex(std::uint8_t value);  // two upper-case digits: 171 -> "AB"
std::string ColorToHex(TColor colour);      // RRGGBB without "#": "FF8000"
std::string ColorToRgbText(TColor colour);  // "rgb(255,128,0)", no blanks, no leading zeros
