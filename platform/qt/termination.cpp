#include "platform/qt/termination.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>

#include "platform/core/termination_request.h"

namespace {

// Written by the signal handler, read by the event loop: nothing else is safe in a handler.
int signalPipe[2] = {-1, -1};
QPointer<QWidget> mainWindow;

void OnSignal(int) {
  // write() may set errno, and the code the signal interrupted may be about to read it.
  const int savedErrno = errno;
  RequestTermination();
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

// Only a modal box or the main window can be open when the event loop hears of a signal.
void CloseWhatIsOpen() {
  if (QWidget* box = QApplication::activeModalWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(box))
      dialog->reject();
    else
      box->close();
  }
  if (mainWindow) mainWindow->close();
}

}  // namespace

void CatchTerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
}

void WatchTerminationSignals() {
  if (signalPipe[0] < 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    char byte;
    [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
    CloseWhatIsOpen();
  });
}

void CloseOnTerminationSignals(QWidget* window) {
  mainWindow = window;
}
