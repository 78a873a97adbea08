#pragma once

#include <QFont>
#include <QStringList>

// The families the window's font asks for, most wanted first: "MS Sans Serif", then the
// nearest metric-compatible sans (Liberation Sans, then Arimo), then DejaVu Sans.
QStringList DesignedFamilies();

// The window's font: the first of those families that exists, at 11 pixels, otherwise whatever
// sans is there.
QFont WindowFont();
