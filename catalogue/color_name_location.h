#pragma once
// Where the installed program finds the colour list installed with it: the list's folder lies
// at a fixed place relative to the program's own folder, whatever the prefix, a staging
// DESTDIR or a move of the whole tree made of it.

#include <filesystem>

// The list for the program file `executable` when the list's folder is `listDir` seen from
// the program's folder (an absolute `listDir` stands for itself). Empty when `executable` is.
std::filesystem::path InstalledColorNameFile(const std::filesystem::path& executable,
                                             const std::filesystem::path& listDir);

// The list for the program that runs, found from its own file (/proc/self/exe, links
// resolved). Empty when the program cannot name its own file.
std::filesystem::path InstalledColorNameFile();
