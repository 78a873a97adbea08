// farbkreis: a colour chart of the named SVG colours, the web-safe palette and a colour wheel.
#include <QApplication>
#include <QScreen>
#include <iostream>
#include <span>

#include "app/app_identity.h"
#include "app/command_line.h"
#include "app/svg_form.h"
#include "app/window_placement.h"
#include "platform/core/termination_request.h"
#include "platform/qt/designed_look.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/font_configuration.h"
#include "platform/qt/termination.h"

int main(int argc, char* argv[]) {
  CatchTerminationSignals();
  const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
  if (const std::optional<int> answered = AnswerCommandLine(args, std::cout)) return *answered;
  // QApplication would abort with a core dump; say what is missing instead.
  if (!DisplayReachable(args)) {
    std::cerr << kNoDisplayMessage << '\n';
    return 1;
  }
  // The window measures its captions before it shows, and Qt's font database first loads the
  // system's font configuration, a third of that work; loaded on the second core meanwhile, it
  // overlaps with Qt connecting to the display instead of delaying the window.
  std::jthread fontConfiguration = LoadFontConfigurationAhead();
  LeaveOutDesktopPlatformTheme();
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  UseDesignedLook();
  InstallDesktopMessageBoxes();
  WatchTerminationSignals();

  if (fontConfiguration.joinable()) fontConfiguration.join();
  TsvgForm form;
  svgForm = &form;
  // The session ended during start-up: no window comes up any more.
  if (TerminationRequested()) return 0;
  if (const QScreen* screen = form.screen()) {
    const QRect available = screen->availableGeometry();
    PlaceOnScreen(form, available);
  }
  CloseOnTerminationSignals(&form);
  form.show();
  return application.exec();
}
