/*
 * Turns the program's colour measures, marker corners, drawn bitmaps and angle texts into lines of
 * text that can be compared with stored ones. Bulky results, such as a row of pixels, are folded
 * into a checksum, while short ones, such as a marker corner, are written out so that a difference
 * can be read directly. StoredFiles pairs each producer with a file name and a description, and
 * runs none of them itself: the work happens when a caller invokes an entry's compute. The
 * producers that need the colour list share one table, loaded on first use. ReadStoredLines goes
 * the other way and gives a file's lines in the form a producer returns.
 */
#include "tests/expected/stored_values.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "catalogue/color_name_file.h"
#include "chart/chart_geometry.h"
#include "chart/marker.h"
#include "chart/palette_views.h"
#include "chart/wheel.h"
#include "measures/color_measures.h"
#include "readout/chart_angle.h"
#include "strips/sort_strips.h"

namespace {

// FNV-1a over the values' bytes, least significant first, so that every architecture feeds it
// the same bytes.
class Checksum {
 public:
  // Shifting picks the bytes by value, not by their place in memory: 0x01020304 feeds 04, 03, 02,
  // 01. Order counts, so the same values added in another order give another checksum.
  void Add(std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) {
      hash_ ^= (value >> (8 * byte)) & 0xFFu;
      hash_ *= 0x100000001B3u;
    }
  }
  // The conversion wraps modulo 2^32, so -1 feeds four FF bytes.
  void Add(std::int32_t value) { Add(static_cast<std::uint32_t>(value)); }
  // Feeds the exact bit pattern, so a difference in the last bit of a float shows, and 0.0 and
  // -0.0 count as different.
  void Add(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Add(bits);
  }
  std::string Text() const {
    // Sixteen hexadecimal digits and the terminating zero; the padding keeps leading zeros, so
    // each checksum has the same width.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325u;
};

// The arguments pass through C varargs: each must match its conversion, and a std::string has to
// go in as c_str(). Text beyond 159 characters is cut off.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  char text[160];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

std::string MarkerLine(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  float H = 0;
  std::int32_t S = 0, I = 0;
  RGBToHSI(r, g, b, H, S, I);
  const MarkerCorner corner = ColorMarkerCorner(H, I);
  return Format("rgb(%d,%d,%d) corner %d %d", r, g, b, corner.x, corner.y);
}

// The window's positions relative to the chart: the window is 700 × 720 and the chart's top-left
// pixel is its (1, 24). Elsewhere a pointer reads white and the read-out shows no angle.
constexpr int kWindowLeft = -1, kWindowRight = 698, kWindowTop = -24, kWindowBottom = 695;

// The positions of the window whose angle, held as a float, lies exactly halfway between two
// whole degrees, so that rounding half to even decides it (found by sweeping the window).
constexpr std::array<std::array<int, 2>, 12> kAngleTies = {{{289, -21},
                                                            {383, -21},
                                                            {181, 134},
                                                            {491, 134},
                                                            {134, 181},
                                                            {538, 181},
                                                            {693, 289},
                                                            {693, 383},
                                                            {538, 491},
                                                            {491, 538},
                                                            {289, 693},
                                                            {383, 693}}};

}  // namespace

// The list is read once, on the first call, and the reference stays valid until the program exits.
// If reading throws, the static stays uninitialised and the next call tries again.
const ShippedColours& Shipped() {
  static const ShippedColours shipped = [] {
    ShippedColours colours;
    std::ifstream file(FARBKREIS_SOURCE_DIR "/data/ColorNames.txt", std::ios::binary);
    if (!file) throw std::runtime_error("data/ColorNames.txt cannot be read");
    colours.count = ReadColorNames(file, colours.table).count;
    return colours;
  }();
  return shipped;
}

// Both ends are included. Each red level starts fresh checksums, so a mismatch narrows down to one
// red level and to either the measures or the markers.
Lines EveryColourLines(int firstRed, int lastRed) {
  Lines lines;
  for (int r = firstRed; r <= lastRed; ++r) {
    Checksum measures, markers;
    // The counters are int because an eight-bit one would wrap from 255 to 0 and the loop would
    // never end.
    for (int g = 0; g <= kMaxChannel; ++g) {
      for (int b = 0; b <= kMaxChannel; ++b) {
        const auto R = static_cast<std::uint8_t>(r);
        const auto G = static_cast<std::uint8_t>(g);
        const auto B = static_cast<std::uint8_t>(b);
        float H = 0;
        std::int32_t S = 0, I = 0;
        RGBToHSI(R, G, B, H, S, I);
        measures.Add(HueOf(R, G, B));
        measures.Add(H);
        measures.Add(S);
        measures.Add(I);
        const MarkerCorner corner = ColorMarkerCorner(H, I);
        markers.Add(corner.x);
        markers.Add(corner.y);
      }
    }
    lines.push_back(Format("red %d measures %s markers %s", r, measures.Text().c_str(),
                           markers.Text().c_str()));
  }
  return lines;
}

Lines NamedViewLines() {
  const ShippedColours& shipped = Shipped();
  Lines lines;
  // Slots count from 1, so the last one is count itself and slot 0 is not read.
  for (int slot = 1; slot <= shipped.count; ++slot) {
    const TColor c = shipped.table[slot].Color;
    // A colour without chroma has no marker corner here; its green channel alone gives the grey
    // level.
    const std::string marker = shipped.table[slot].Chroma > 0
                                   ? MarkerLine(GetRValue(c), GetGValue(c), GetBValue(c))
                                   : Format("grey %d", GetGValue(c));
    lines.push_back(Format("slot %d ", slot) + marker);
  }
  return lines;
}

Lines NetscapeViewLines() {
  constexpr int kStep = 51;
  Lines lines;
  // Each channel takes 255, 204, 153, 102, 51 and 0, with blue changing fastest: 216 lines, 6 of
  // them greys. The order of the loops is the order of the stored lines.
  for (int r = kMaxChannel; r >= 0; r -= kStep)
    for (int g = kMaxChannel; g >= 0; g -= kStep)
      for (int b = kMaxChannel; b >= 0; b -= kStep)
        lines.push_back(r == g && g == b ? Format("grey %d", g) : MarkerLine(r, g, b));
  return lines;
}

std::string RowChecksum(const TBitmap& bitmap, int y) {
  Checksum sum;
  for (int x = 0; x < bitmap.Width(); ++x) sum.Add(bitmap.Pixel(x, y));
  return sum.Text();
}

Lines WheelViewLines() {
  const ViewBitmaps view = DrawWheelView(kChartSize, kGreyLineWidth, kGreyLineHeight);
  Lines lines;
  for (int y = 0; y < view.chart.Height(); ++y)
    lines.push_back(Format("chart row %d ", y) + RowChecksum(view.chart, y));
  for (int y = 0; y < view.greyLine.Height(); ++y)
    lines.push_back(Format("grey line row %d ", y) + RowChecksum(view.greyLine, y));
  return lines;
}

Lines StripLines() {
  const ShippedColours& shipped = Shipped();
  SortTable sortTable{};
  // BuildSortStrips needs a sort table to work with; nothing here reads it afterwards. The names
  // below must stay in the order of the returned strips.
  const std::array<TBitmap, 4> strips = BuildSortStrips(shipped.table, shipped.count, sortTable);
  constexpr const char* kNames[] = {"h", "H", "S", "I"};
  Lines lines;
  for (std::size_t n = 0; n < strips.size(); ++n) {
    Checksum whole;
    for (int y = 0; y < strips[n].Height(); ++y)
      for (int x = 0; x < strips[n].Width(); ++x) whole.Add(strips[n].Pixel(x, y));
    lines.push_back(Format("%s strip ", kNames[n]) + whole.Text());
    // With fewer colours than a strip holds, the unused bands get no line of their own, though the
    // whole strip's checksum still covers them.
    const int bands = std::min<int>(shipped.count, kStripColours);
    for (int band = 0; band < bands; ++band) {
      // The first pixel of a band's top row stands for the band; any other pixel that goes wrong
      // shows only in the strip's checksum. Bands are numbered from 1 in the text, so band 0 is
      // written as "band 1".
      const TColor c = strips[n].Pixel(0, band * kStripRowsPerColour);
      lines.push_back(Format("%s band %d #%02X%02X%02X", kNames[n], band + 1, GetRValue(c),
                             GetGValue(c), GetBValue(c)));
    }
  }
  return lines;
}

Lines AngleLines() {
  Lines lines;
  // Both bounds are included: 720 rows, from -24 to 695, of 700 positions each.
  for (int Y = kWindowTop; Y <= kWindowBottom; ++Y) {
    Checksum row;
    for (int X = kWindowLeft; X <= kWindowRight; ++X) row.Add(ChartAngleDegrees(X, Y));
    lines.push_back(Format("Y %d ", Y) + row.Text());
  }
  // The sweep above covers ChartAngleDegrees; these positions go through ChartAngleText, so the
  // rounding to whole degrees is checked where it is most delicate.
  for (const auto& [X, Y] : kAngleTies)
    lines.push_back(Format("tie (%d, %d) ", X, Y) + ChartAngleText(X, Y));
  return lines;
}

const std::vector<StoredFile>& StoredFiles() {
  static const std::vector<StoredFile> files = [] {
    std::vector<StoredFile> list;
    // The sweep over every colour in four files, one test case each: under an emulator (an
    // emulated x87 is slow) the whole would take long for one case.
    constexpr int kRedsPerFile = 64;
    // Gives the ranges 0 to 63, 64 to 127, 128 to 191 and 192 to 255. The step has to divide the
    // 256 levels evenly, or the last range would run past kMaxChannel. The file names are built
    // from the bounds, so another step means other files.
    for (int first = 0; first <= kMaxChannel; first += kRedsPerFile) {
      const int last = first + kRedsPerFile - 1;
      // The bounds are captured by value because the function is called long after the loop's
      // variables are gone.
      list.push_back(
          {"every_colour_red_" + std::to_string(first) + "_" + std::to_string(last) + ".txt",
           "For each red level, checksums of HueOf, RGBToHSI and the marker corner of "
           "its 65536 colours.",
           [first, last] { return EveryColourLines(first, last); }});
    }
    list.push_back({"named_view.txt",
                    "The named view of data/ColorNames.txt: its markers in drawing order.",
                    NamedViewLines});
    list.push_back({"netscape_view.txt", "The web-safe view: its markers in drawing order.",
                    NetscapeViewLines});
    list.push_back({"wheel_view.txt",
                    "The wheel view: a checksum of each row of the chart and the grey line.",
                    WheelViewLines});
    list.push_back({"strips.txt",
                    "The four strips of data/ColorNames.txt: each strip's checksum and bands.",
                    StripLines});
    list.push_back(
        {"angles.txt",
         "The read-out's angle: a checksum per row of the window's positions, then the ties.",
         AngleLines});
    return list;
  }();
  return files;
}

void PrintTo(const StoredFile& file, std::ostream* out) {
  *out << file.name;
}

// Blank lines are dropped along with the comment lines, so a producer must not return an empty
// line or one that starts with '#': it would be missing here. A file that cannot be opened throws,
// which keeps it distinct from an empty one.
Lines ReadStoredLines(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(path + " cannot be read");
  Lines lines;
  std::string line;
  while (std::getline(file, line))
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}
