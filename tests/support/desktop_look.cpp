/*
 * Keeps a single process-wide snapshot of the application's style name, palette and font.
 */
#include "tests/support/desktop_look.h"

#include <QApplication>
#include <QStyle>

namespace {

// Default-constructed until the first recording; each later one overwrites it.
DesktopLook recorded;

}  // namespace

void RecordDesktopLook() {
  recorded = {QApplication::style()->name(), QApplication::palette(), QApplication::font()};
}

const DesktopLook& DesktopLookBeforeDesignedLook() {
  return recorded;
}
