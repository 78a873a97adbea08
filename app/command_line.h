#pragma once
// What farbkreis answers from its command line before any window exists: its usage and its
// version, and whether the display that Qt is about to open is there at all.

#include <optional>
#include <ostream>
#include <span>

// --help and --version: writes the usage or the version to `out` and gives the exit code.
// Nothing for any other command line: the window ignores it, and Qt takes its own options
// (-platform, -display, ...) from it.
std::optional<int> AnswerCommandLine(std::span<char* const> args, std::ostream& out);

// Whether the platform that Qt will load finds its display server: an X server that accepts
// us for xcb, a Wayland compositor's socket for wayland. Platforms that need no server
// (offscreen, minimal, ...) always count as reachable. Without a reachable display Qt would
// abort in QApplication's constructor.
bool DisplayReachable(std::span<char* const> args);

// The one line to print when DisplayReachable is false.
inline constexpr char kNoDisplayMessage[] =
    "farbkreis: needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY names one "
    "that can be opened";
