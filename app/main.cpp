// farbkreis: a colour chart of the named SVG colours, the web-safe palette and a colour wheel.
#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <span>
#include <sstream>
#include <string>

#include "app/application_start.h"
#include "app/command_line.h"
#include "app/svg_form.h"
#include "app/window_placement.h"
#include "platform/core/termination_request.h"
#include "platform/qt/termination.h"

int main(int argc, char* argv[]) {
  CatchTerminationSignals();
  const std::span<char* const> args(argv, static_cast<std::size_t>(argc));
  // A plain start makes no C++ stream: setting up the standard streams' locales touches much
  // of the C++ library, a few hundred KiB of resident memory that the window never uses.
  if (args.size() > 1) {
    std::ostringstream answer;
    if (const std::optional<int> answered = AnswerCommandLine(args, answer)) {
      const std::string text = answer.str();
      std::fwrite(text.data(), 1, text.size(), stdout);
      return *answered;
    }
  }
  // QApplication would abort with a core dump; say what is missing instead.
  if (!DisplayReachable(args)) {
    std::fputs(kNoDisplayMessage, stderr);
    std::fputc('\n', stderr);
    return 1;
  }
  const std::unique_ptr<QApplication> application = StartApplication(argc, argv);
  WatchTerminationSignals();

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
  return application->exec();
}
