#pragma once
// A colour value as Qt's colour type.

#include <QColor>

#include "platform/core/color.h"

inline QColor ToQColor(TColor c) {
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
