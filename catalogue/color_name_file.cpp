#include "catalogue/color_name_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "catalogue/color_name_parser.h"
#include "platform/core/messages.h"

namespace {

// The file is read in pieces of this size; only the current line is ever held whole.
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr int kTooManyColorsExitCode = 1;

constexpr char kMissingFileMessage[] = "Datei ColorNames.txt fehlt!";
constexpr char kTooManyColorsMessage[] =
    "Anzahl der definierten Farben übersteigt vorgesehene Maximalzahl";

[[noreturn]] void ThrowFileError(int error) {
  throw std::system_error(error, std::generic_category(), kColorNameFile);
}

// A folder or a dangling link of that name is no colour file.
bool ColorNameFileExists() {
  struct stat info {};
  return ::stat(kColorNameFile, &info) == 0 && S_ISREG(info.st_mode);
}

// The colour name file opened for reading. Every failure throws with the system's reason.
class ColorNameFileReader {
 public:
  ColorNameFileReader() : fd_(::open(kColorNameFile, O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) ThrowFileError(errno);
  }
  ColorNameFileReader(const ColorNameFileReader&) = delete;
  ColorNameFileReader& operator=(const ColorNameFileReader&) = delete;
  ~ColorNameFileReader() {
    if (fd_ >= 0) ::close(fd_);  // only on the way out of an error; that one is reported
  }

  // Bytes read into `buffer`; 0 at the end of the file.
  std::size_t Read(std::vector<char>& buffer) {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) ThrowFileError(errno);
    }
  }

  void Close() {
    const int fd = std::exchange(fd_, -1);
    // Linux releases the descriptor even when close is interrupted, so EINTR is no failure.
    if (::close(fd) != 0 && errno != EINTR) ThrowFileError(errno);
  }

 private:
  int fd_;
};

ReadResult ReadColorNameFile(ColorTableArray& table) {
  ColorNameFileReader file;
  ColorNameParser parser(table);
  std::vector<char> chunk(kChunkSize);
  for (;;) {
    const std::size_t got = file.Read(chunk);
    if (got == 0 || !parser.Feed(std::string_view(chunk.data(), got))) break;
  }
  file.Close();
  return parser.Finish();
}

}  // namespace

ReadResult ReadColorNames(std::istream& in, ColorTableArray& table) {
  ColorNameParser parser(table);
  std::vector<char> chunk(kChunkSize);
  for (;;) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    if (in.bad())
      throw std::system_error(std::make_error_code(std::io_errc::stream), kColorNameFile);
    const auto got = static_cast<std::size_t>(in.gcount());
    if (!parser.Feed(std::string_view(chunk.data(), got)) || in.eof()) break;
  }
  return parser.Finish();
}

ReadResult ReadColorNames(std::string_view bytes, ColorTableArray& table) {
  ColorNameParser parser(table);
  parser.Feed(bytes);
  return parser.Finish();
}

void LoadColorNames() {
  ColorTable[0] = ColorDef{};
  if (!ColorNameFileExists()) {
    ShowErrorMessage(kMissingFileMessage);
    return;
  }
  // Read into a table of our own, so that a failed read leaves ColorTable as it was.
  auto loaded = std::make_unique<ColorTableArray>();
  const ReadResult result = ReadColorNameFile(*loaded);
  if (result.outcome == ReadOutcome::TooManyColors) {
    ShowPlainMessage(kTooManyColorsMessage);
    HaltProgram(kTooManyColorsExitCode);
  }
  for (std::int32_t slot = 1; slot <= result.count; ++slot)
    ColorTable[slot] = std::move((*loaded)[slot]);
  ColorCount = result.count;
}
