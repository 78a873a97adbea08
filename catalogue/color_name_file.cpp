#include "catalogue/color_name_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "catalogue/color_name_location.h"
#include "catalogue/color_name_parser.h"
#include "platform/core/messages.h"
#include "platform/core/termination_request.h"

namespace {

// The file is read in pieces of this size; between two of them the read may be given up.
constexpr std::size_t kChunkSize = 64 * 1024;
constexpr int kTooManyColorsExitCode = 1;

constexpr char kMissingFileMessage[] = "Datei ColorNames.txt fehlt!";
constexpr char kTooManyColorsMessage[] =
    "Anzahl der definierten Farben übersteigt vorgesehene Maximalzahl";

[[noreturn]] void ThrowFileError(int error) {
  throw std::system_error(error, std::generic_category(), kColorNameFile);
}

// A constructor that throws runs no destructor: the descriptor is closed here.
[[noreturn]] void CloseAndThrow(int fd) {
  const int error = errno;
  ::close(fd);
  ThrowFileError(error);
}

// A colour name file opened for reading, or none when there is no ordinary file of that name.
// Every other failure throws with the system's reason.
class ColorNameFile {
 public:
  explicit ColorNameFile(const std::string& path) {
    // O_NONBLOCK: opening a FIFO would wait for a writer. What the name leads to is judged on
    // the descriptor, so nothing swapped in after a check can block the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      // A name that leads nowhere, or to no ordinary file, is a missing file; an ordinary
      // file that cannot be opened is an error.
      struct stat info = {};
      if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
      ThrowFileError(error);
    }
    struct stat info = {};
    if (::fstat(fd, &info) != 0) CloseAndThrow(fd);
    if (!S_ISREG(info.st_mode)) {
      ::close(fd);  // a folder, a FIFO or a device: no colour file
      return;
    }
    // Reads of an ordinary file wait for the disk as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) CloseAndThrow(fd);
    fd_ = fd;
  }
  ColorNameFile(const ColorNameFile&) = delete;
  ColorNameFile& operator=(const ColorNameFile&) = delete;
  ~ColorNameFile() {
    if (fd_ >= 0) ::close(fd_);  // only on the way out of an error; that one is reported
  }

  bool Exists() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }

  void Close() {
    const int fd = std::exchange(fd_, -1);
    // Linux releases the descriptor even when close is interrupted, so EINTR is no failure.
    if (::close(fd) != 0 && errno != EINTR) ThrowFileError(errno);
  }

 private:
  int fd_ = -1;
};

// The working directory's file, or where there is none the installed copy; nothing when neither
// exists. A file that exists but cannot be opened throws: there is no fall-back past it.
std::unique_ptr<ColorNameFile> OpenColorNameFile(const std::string& installedCopy) {
  for (const std::string& path : {std::string(kColorNameFile), installedCopy}) {
    if (path.empty()) continue;
    auto file = std::make_unique<ColorNameFile>(path);
    if (file->Exists()) return file;
  }
  return nullptr;
}

// Bytes read into `buffer`; 0 at the end of the file.
std::size_t ReadChunk(int fd, std::vector<char>& buffer) {
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) ThrowFileError(errno);
  }
}

}  // namespace

ReadResult ReadColorNames(int fd, ColorTableArray& table) {
  ColorNameParser parser(table);
  std::vector<char> chunk(kChunkSize);
  for (;;) {
    // A session that ends during a long read ends the read with it.
    if (TerminationRequested()) return {ReadOutcome::Stopped, 0};
    const std::size_t got = ReadChunk(fd, chunk);
    if (got == 0 || !parser.Feed(std::string_view(chunk.data(), got))) break;
  }
  return parser.Finish();
}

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
  LoadColorNames(InstalledColorNameFile());
}

void LoadColorNames(const std::string& installedCopy) {
  ColorTable[0] = ColorDef{};
  const std::unique_ptr<ColorNameFile> file = OpenColorNameFile(installedCopy);
  if (!file) {
    // A session that has ended gets no more boxes.
    if (!TerminationRequested()) ShowErrorMessage(kMissingFileMessage);
    return;
  }
  // Read into a table of our own, so that a failed read leaves ColorTable as it was.
  auto loaded = std::make_unique<ColorTableArray>();
  const ReadResult result = ReadColorNames(file->Descriptor(), *loaded);
  file->Close();
  if (result.outcome == ReadOutcome::Stopped) return;
  if (result.outcome == ReadOutcome::TooManyColors) {
    if (!TerminationRequested()) ShowPlainMessage(kTooManyColorsMessage);
    HaltProgram(kTooManyColorsExitCode);
  }
  for (std::int32_t slot = 1; slot <= result.count; ++slot)
    ColorTable[slot] = std::move((*loaded)[slot]);
  ColorCount = result.count;
}
