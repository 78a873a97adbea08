#pragma once
// One line of the colour name file, read as "<any char><name> <numbers>".

#include <optional>
#include <string_view>

#include "catalogue/color_table.h"

// The colour a line's text defines, or nothing when the line is to be ignored: no blank after
// the first character, or five characters or fewer after that blank. Numbers are taken modulo
// 256; channels the line does not reach are 0.
std::optional<ColorDef> ParseColorLine(std::string_view text);
