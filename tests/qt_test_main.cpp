// main() for tests that need a QApplication: the program's own start, on the platform the
// test's environment names (offscreen for every GoogleTest case).
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include "app/application_start.h"
#include "tests/support/desktop_look.h"

namespace {

DesktopLook desktopLook;

}  // namespace

const DesktopLook& DesktopLookBeforeDesignedLook() {
  return desktopLook;
}

int main(int argc, char** argv) {
  const auto application = StartApplication(argc, argv, [] {
    desktopLook = {QApplication::style()->name(), QApplication::palette(), QApplication::font()};
  });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
