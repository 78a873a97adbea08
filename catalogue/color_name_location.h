#pragma once
// Where the installed program finds the colour list installed with it: the list's folder lies
// at a fixed place relative to the program's own folder, whatever the prefix, a staging
// DESTDIR or a move of the whole tree made of it.
//
// Paths are plain strings: the few steps below need no more, and std::filesystem would bring
// its library code into memory at every start for them.

#include <string>

// The list for the program file `executable` (an absolute path) when the list's folder is
// `listDir` seen from the program's folder (an absolute `listDir` stands for itself), with "."
// and ".." steps resolved. Empty when `executable` is.
std::string InstalledColorNameFile(const std::string& executable, const std::string& listDir);

// The list for the program that runs, found from its own file (/proc/self/exe, links
// resolved). Empty when the program cannot name its own file.
std::string InstalledColorNameFile();
