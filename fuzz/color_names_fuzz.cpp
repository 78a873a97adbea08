// libFuzzer target for the colour name reader. Whatever the bytes, the reader must end with a
// table it can stand behind: at most 149 colours whose chroma matches their colour, or the
// too-many-colours outcome. The bytes at once are checked against the tests' reference reading
// of the file's rules (tests/support/color_name_reference), names and their decoding included;
// the bytes fed in small irregular pieces (line ends, CR pairs, Ctrl-Z marks, a byte-order
// mark and UTF-8 characters falling across piece boundaries) and the bytes read from a file
// descriptor, the way start-up reads ColorNames.txt once it is open, must give the same table.
// Finding and opening the file is left to the unit tests.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/color_name_file.h"
#include "catalogue/color_name_parser.h"
#include "catalogue/color_table.h"
#include "color_name_reference.h"

namespace {

[[noreturn]] void Fail(const char* what, int slot = -1) {
  std::fprintf(stderr, "colour name reader: %s (slot %d)\n", what, slot);
  std::abort();
}

void CheckTable(const ReadResult& result, const ColorTableArray& table) {
  if (result.outcome == ReadOutcome::TooManyColors) return;
  if (result.outcome != ReadOutcome::Complete) Fail("unknown outcome");
  if (result.count < 0 || result.count > kMaxColorCount) Fail("count out of range", result.count);
  for (int slot = 1; slot <= result.count; ++slot) {
    const TColor c = table[slot].Color;
    if (c >> 24 != 0) Fail("top byte set", slot);
    const std::uint8_t r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    if (table[slot].Chroma != std::max({r, g, b}) - std::min({r, g, b}))
      Fail("chroma is not max - min", slot);
  }
}

void CheckSame(const char* how, const ReadResult& result, const ColorTableArray& table,
               const ReferenceReading& expected) {
  if (result.outcome != expected.result.outcome) Fail(how);
  if (result.outcome == ReadOutcome::TooManyColors) return;
  if (result.count != expected.result.count) Fail(how, result.count);
  for (int slot = 1; slot <= result.count; ++slot) {
    const ColorDef& want = expected.defs[static_cast<std::size_t>(slot - 1)];
    if (table[slot].Name != want.Name || table[slot].Color != want.Color ||
        table[slot].Chroma != want.Chroma)
      Fail(how, slot);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  auto whole = std::make_unique<ColorTableArray>();
  const ReadResult wholeResult = ReadColorNames(bytes, *whole);
  CheckTable(wholeResult, *whole);
  CheckSame("differs from the reference reading", wholeResult, *whole,
            ReferenceReadColorNames(bytes));

  // Pieces of 1 to 8 bytes, their sizes taken from the input itself, read from its end, so
  // that each input splits the same way on every run and its first bytes (a byte-order mark)
  // split in any way.
  auto pieces = std::make_unique<ColorTableArray>();
  ColorNameParser parser(*pieces);
  std::size_t at = 0, step = 0;
  while (at < size) {
    const std::size_t length =
        std::min<std::size_t>(size - at, 1 + (data[size - 1 - step++ % size] & 7));
    if (!parser.Feed(bytes.substr(at, length))) break;
    at += length;
  }
  const ReadResult piecesResult = parser.Finish();
  CheckTable(piecesResult, *pieces);
  ReferenceReading wholeReading{wholeResult, {}};
  for (int slot = 1; wholeResult.outcome == ReadOutcome::Complete && slot <= wholeResult.count;
       ++slot)
    wholeReading.defs.push_back((*whole)[slot]);
  CheckSame("piecewise feeding differs", piecesResult, *pieces, wholeReading);

  // Through a descriptor, in the chunks start-up reads ColorNames.txt in.
  const int fd = ::memfd_create("ColorNames.txt", MFD_CLOEXEC);
  if (fd < 0) Fail("no file in memory");
  for (std::size_t written = 0; written < size;) {
    const ssize_t got = ::write(fd, data + written, size - written);
    if (got <= 0) Fail("cannot write the file in memory");
    written += static_cast<std::size_t>(got);
  }
  ::lseek(fd, 0, SEEK_SET);
  auto fromFile = std::make_unique<ColorTableArray>();
  const ReadResult fileResult = ReadColorNames(fd, *fromFile);
  ::close(fd);
  CheckSame("reading the descriptor differs", fileResult, *fromFile, wholeReading);
  return 0;
}
