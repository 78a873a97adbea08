#pragma once
// A desktop session ends its programs with SIGTERM (or SIGINT from a terminal). The program
// then ends cleanly at whatever stage it is: during start-up it shows nothing more, and in
// the main window it closes that window, as its close button would, with exit code 0.

class QWidget;

// First thing in main, before the application object: from here on the two signals only
// record the request (TerminationRequested, platform/core/termination_request.h).
void CatchTerminationSignals();
// Once the application object exists: a signal closes the message box that is open, so that
// start-up can run to its end, where main sees the request and shows no window.
void WatchTerminationSignals();
// Once the main window is about to show: a signal closes it.
void CloseOnTerminationSignals(QWidget* window);
