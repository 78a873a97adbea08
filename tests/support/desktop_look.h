#pragma once
// What the desktop gave the application before the program's designed look replaced it: the
// tests' main() records it, a test compares the designed look with it.

#include <QFont>
#include <QPalette>
#include <QString>

struct DesktopLook {
  QString style;
  QPalette palette;
  QFont font;
};

// Records the application's style, palette and font as they are now: call it once the
// QApplication exists and before the designed look is set.
void RecordDesktopLook();

// What RecordDesktopLook() recorded.
const DesktopLook& DesktopLookBeforeDesignedLook();
