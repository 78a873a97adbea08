#pragma once
// The system's font configuration, loaded ahead of Qt's font database.

#include <thread>

// Starts loading fontconfig's configuration and font cache on a thread of its own and returns
// that thread (an empty one where no thread can be started). Qt's font database loads them when
// the window measures its first caption, and finds them loaded; join the thread before then.
std::jthread LoadFontConfigurationAhead();
