#include "app/application_start.h"

#include <thread>

#include "app/app_identity.h"
#include "platform/qt/designed_look.h"
#include "platform/qt/desktop_theme.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/font_configuration.h"

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv,
                                               const std::function<void()>& beforeDesignedLook) {
  // The window measures its captions before it shows, and Qt's font database first loads the
  // system's font configuration, a third of that work; loaded on the second core meanwhile, it
  // overlaps with Qt connecting to the display instead of delaying the window.
  std::jthread fontConfiguration = LoadFontConfigurationAhead();
  LeaveOutDesktopPlatformTheme();
  auto application = std::make_unique<QApplication>(argc, argv);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  if (beforeDesignedLook) beforeDesignedLook();
  UseDesignedLook();
  InstallDesktopMessageBoxes();
  if (fontConfiguration.joinable()) fontConfiguration.join();
  return application;
}
