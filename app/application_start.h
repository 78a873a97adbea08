#pragma once
// Qt as the program runs it, set up in one place: the program's main() and the tests' main()
// both start the application here, so what the tests see is what the program does.

#include <QApplication>
#include <functional>
#include <memory>

// Starts the application for `argc` and `argv`, which must outlive it: leaves out the desktop's
// platform theme (before QApplication exists, which would load it), names the program's desktop
// entry, gives it the designed look and shows messages in the desktop's message boxes. The
// system's font configuration is loaded on a second thread meanwhile and is ready on return.
// `beforeDesignedLook`, if given, runs once Qt is up and before the designed look replaces what
// the desktop gave it: the theme tests look at that.
std::unique_ptr<QApplication> StartApplication(
    int& argc, char** argv, const std::function<void()>& beforeDesignedLook = {});
