#include "catalogue/color_name_location.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(InstalledColorNameFile, LiesAtTheListFolderSeenFromTheProgramsFolder) {
  struct LocationCase {
    const char* executable;
    const char* listDir;
    const char* expected;
  };
  const std::vector<LocationCase> cases = {
      {"/usr/bin/farbkreis", "../share/farbkreis", "/usr/share/farbkreis/ColorNames.txt"},
      {"/usr/local/bin/farbkreis", "../share/farbkreis",
       "/usr/local/share/farbkreis/ColorNames.txt"},
      // A staged DESTDIR and a moved tree: only the program's own folder matters.
      {"/tmp/stage/opt/farbkreis/bin/farbkreis", "../share/farbkreis",
       "/tmp/stage/opt/farbkreis/share/farbkreis/ColorNames.txt"},
      {"/usr/lib/farbkreis/bin/farbkreis", "../../../share/farbkreis",
       "/usr/share/farbkreis/ColorNames.txt"},
      // "." steps drop out, and ".." above the root stays at the root.
      {"/opt/fk/bin/farbkreis", "./../share/./farbkreis/",
       "/opt/fk/share/farbkreis/ColorNames.txt"},
      {"/farbkreis", "../../share", "/share/ColorNames.txt"},
      // An absolute data folder stands for itself.
      {"/usr/bin/farbkreis", "/srv/colours/farbkreis", "/srv/colours/farbkreis/ColorNames.txt"},
      // No program file: no installed copy.
      {"", "../share/farbkreis", ""},
  };
  for (const LocationCase& c : cases) {
    SCOPED_TRACE(c.executable);
    EXPECT_EQ(InstalledColorNameFile(c.executable, c.listDir), c.expected);
  }
}

}  // namespace
