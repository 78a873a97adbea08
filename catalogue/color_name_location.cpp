#include "catalogue/color_name_location.h"

#include <system_error>

#include "catalogue/color_name_file.h"

namespace fs = std::filesystem;

namespace {

// Set by the build from the install folders: the list's folder seen from the program's.
constexpr char kListDirFromProgramDir[] = FARBKREIS_LIST_DIR_FROM_BIN_DIR;

}  // namespace

fs::path InstalledColorNameFile(const fs::path& executable, const fs::path& listDir) {
  if (executable.empty()) return {};
  // The program's path has its links resolved, so ".." steps lexically to the real parent.
  return (executable.parent_path() / listDir / kColorNameFile).lexically_normal();
}

fs::path InstalledColorNameFile() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return InstalledColorNameFile(executable, kListDirFromProgramDir);
}
