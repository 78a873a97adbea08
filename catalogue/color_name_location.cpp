#include "catalogue/color_name_location.h"

#include <unistd.h>

#include <vector>

#include "catalogue/color_name_file.h"

namespace {

// Set by the build from the install folders: the list's folder seen from the program's.
constexpr char kListDirFromProgramDir[] = FARBKREIS_LIST_DIR_FROM_BIN_DIR;

// "/a/./b/../c" as "/a/c". Purely by the names: the program's path has its links resolved,
// so ".." steps to the real parent.
std::string WithoutDotSteps(const std::string& path) {
  std::vector<std::string> kept;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string step = path.substr(start, end - start);
    if (step == "..") {
      if (!kept.empty() && kept.back() != "..")
        kept.pop_back();
      else if (path.front() != '/')
        kept.push_back(step);  // above a relative start: kept; above the root: the root
    } else if (!step.empty() && step != ".") {
      kept.push_back(step);
    }
    start = end + 1;
  }
  std::string result = path.front() == '/' ? "/" : "";
  for (std::size_t i = 0; i < kept.size(); ++i) result += (i ? "/" : "") + kept[i];
  return result;
}

}  // namespace

std::string InstalledColorNameFile(const std::string& executable, const std::string& listDir) {
  if (executable.empty()) return {};
  std::string folder = listDir;
  if (listDir.empty() || listDir.front() != '/')
    folder = executable.substr(0, executable.rfind('/') + 1) + listDir;
  return WithoutDotSteps(folder + "/" + kColorNameFile);
}

std::string InstalledColorNameFile() {
  std::string executable(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), executable.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < executable.size()) {
      executable.resize(static_cast<std::size_t>(length));
      break;
    }
    executable.resize(2 * executable.size());  // perhaps cut short: again with more room
  }
  return InstalledColorNameFile(executable, kListDirFromProgramDir);
}
