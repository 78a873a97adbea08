/*
 * Sends user messages and program exit through one process-wide set of replaceable handlers, which
 * initially print to stderr and call std::exit.
 */
#include "platform/core/messages.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

MessageHandlers DefaultHandlers() {
  return {
      [](const std::string& text) { std::fprintf(stderr, "farbkreis: %s\n", text.c_str()); },
      [](const std::string& text) { std::fprintf(stderr, "farbkreis: %s\n", text.c_str()); },
      [](int exitCode) { std::exit(exitCode); },
  };
}

MessageHandlers& Current() {
  // Built on the first call, so even code running during static initialisation finds working
  // handlers.
  static MessageHandlers handlers = DefaultHandlers();
  return handlers;
}

}  // namespace

MessageHandlers InstallMessageHandlers(MessageHandlers handlers) {
  const MessageHandlers defaults = DefaultHandlers();
  // Calling an empty std::function throws, so gaps get the defaults; passing {} restores all
  // three.
  if (!handlers.error) handlers.error = defaults.error;
  if (!handlers.plain) handlers.plain = defaults.plain;
  if (!handlers.halt) handlers.halt = defaults.halt;
  // The caller can reinstall the returned set to undo the change.
  return std::exchange(Current(), std::move(handlers));
}

void ShowErrorMessage(const std::string& text) {
  Current().error(text);
}
void ShowPlainMessage(const std::string& text) {
  Current().plain(text);
}

void HaltProgram(int exitCode) {
  Current().halt(exitCode);
  std::exit(exitCode);  // a halt handler that returns still ends the program
}
