#pragma once
// What the chart, the strips and the read-out must show on every architecture, as lines of text:
// each function below computes one file's lines from the program's own code. The files in
// tests/expected/ hold those lines as an amd64 build gave them; stored_values_test compares a
// build's lines with them, and make_stored_values writes them anew:
//
//   build/tools/make_stored_values tests/expected
//
// Remake them only for a change that is meant to move a pixel or a text, on amd64, and say in
// the commit which pixels or texts moved.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/color_table.h"
#include "platform/core/bitmap.h"

using Lines = std::vector<std::string>;

// One stored file: its name in tests/expected/, its first line (what the lines are) and how the
// lines are computed.
struct StoredFile {
  std::string name;
  std::string about;
  std::function<Lines()> compute;
};
const std::vector<StoredFile>& StoredFiles();
// GoogleTest names a stored file by its name.
void PrintTo(const StoredFile& file, std::ostream* out);

// The shipped colour list, data/ColorNames.txt.
struct ShippedColours {
  ColorTableArray table{};
  std::int32_t count = 0;
};
const ShippedColours& Shipped();

// For each red level from firstRed to lastRed, checksums over all 65536 colours with that red of
// HueOf, RGBToHSI and the marker's corner: "red 24 measures <checksum> markers <checksum>".
Lines EveryColourLines(int firstRed, int lastRed);
// The named view of the shipped list, one marker per line in drawing order:
// "slot 12 rgb(0,255,255) corner 81 335", or "slot 5 grey 128" on the grey line.
Lines NamedViewLines();
// The web-safe view, the same way ("rgb(255,255,204) corner ..." and "grey 255").
Lines NetscapeViewLines();
// The wheel view, a checksum per row: "chart row 0 <checksum>", then "grey line row 0 ...".
Lines WheelViewLines();
// The four strips of the shipped list, band by band: "h band 1 #000000"; and a checksum of
// each whole strip, "h strip <checksum>".
Lines StripLines();
// The read-out's angle at every position of the window where the chart read-out shows one, a
// checksum per row: "Y -24 <checksum>"; then the positions whose angle is held as a float
// exactly halfway between two whole degrees: "tie (181, 134) 128º".
Lines AngleLines();

// A row of pixels as a checksum, for the per-row lines above.
std::string RowChecksum(const TBitmap& bitmap, int y);

// The stored file's lines, without its comment lines (those starting with '#').
Lines ReadStoredLines(const std::string& path);
