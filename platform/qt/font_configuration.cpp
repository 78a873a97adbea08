#include "platform/qt/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

std::jthread LoadFontConfigurationAhead() {
  try {
    // fontconfig keeps one configuration for the process and loads it once; FcInit is safe
    // on any thread.
    return std::jthread([] { FcInit(); });
  } catch (const std::system_error&) {
    return {};  // Qt loads it when it needs it, as it would anyway
  }
}
