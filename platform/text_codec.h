#pragma once
// Colour names are bytes in Windows-1252, as in the colour name file.

#include <QString>
#include <string>

QString FromWindows1252(const std::string& bytes);
