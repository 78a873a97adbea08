// main() for tests that need a QApplication: the program's own start, on the platform the
// test's environment names (offscreen for every GoogleTest case).
#include <gtest/gtest.h>

#include "app/application_start.h"
#include "tests/support/desktop_look.h"

int main(int argc, char** argv) {
  const auto application = StartApplication(argc, argv, RecordDesktopLook);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
