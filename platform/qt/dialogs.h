#pragma once
// The message boxes of the desktop, and the guard that reports an error escaping an event
// handler in an error box and ends only that handler.

#include <QString>
#include <exception>
#include <string>

#include "platform/core/messages.h"

// Installs Qt message boxes as the program's MessageHandlers.
void InstallDesktopMessageBoxes();

// Runs one event handler; an exception that escapes it is shown with its message.
template <typename Handler>
void RunHandler(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowErrorMessage(error.what());
  }
}
