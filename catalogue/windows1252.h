#pragma once
// A colour name file that is not UTF-8 holds single-byte Windows-1252 text.

#include <string>
#include <string_view>

// The same text in UTF-8. Bytes 0x80 to 0x9F take their Windows-1252 characters; the five
// bytes that code page leaves unassigned keep their C1 code points, as every other byte keeps
// its Latin-1 one.
std::string Windows1252ToUtf8(std::string_view bytes);
