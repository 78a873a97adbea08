#pragma once
// How code without a window tells the user something or ends the program. The Qt layer
// installs real message boxes; tests install recorders that answer the boxes at once.

#include <functional>
#include <string>

struct MessageHandlers {
  std::function<void(const std::string& text)> error;  // modal box, error icon, OK
  std::function<void(const std::string& text)> plain;  // modal box, no icon, OK
  std::function<void(int exitCode)> halt;              // ends the program
};

// Texts are UTF-8. Returns the handlers that were in force before.
MessageHandlers InstallMessageHandlers(MessageHandlers handlers);

void ShowErrorMessage(const std::string& text);
void ShowPlainMessage(const std::string& text);
// Ends the program. A test's halt handler may throw instead of returning.
[[noreturn]] void HaltProgram(int exitCode);
