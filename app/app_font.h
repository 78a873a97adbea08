#pragma once

#include <QFont>

// The window's font: "MS Sans Serif" at 11 pixels where it exists, otherwise the nearest
// metric-compatible sans (Liberation Sans, then Arimo), then whatever sans is there.
QFont WindowFont();
