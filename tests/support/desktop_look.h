#pragma once
// What the desktop gave the application before the program's designed look replaced it,
// recorded by the tests' main().

#include <QFont>
#include <QPalette>
#include <QString>

struct DesktopLook {
  QString style;
  QPalette palette;
  QFont font;
};

const DesktopLook& DesktopLookBeforeDesignedLook();
