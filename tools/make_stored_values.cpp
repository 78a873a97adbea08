// Writes the stored files of tests/expected/ into the folder given: run on amd64, from the
// sources' root, as `build/tools/make_stored_values tests/expected`.
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/expected/stored_values.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  for (const StoredFile& stored : StoredFiles()) {
    const std::string path = std::string(argv[1]) + "/" + stored.name;
    std::ofstream file(path);
    file << "# " << stored.about << "\n"
         << "# Made on amd64 by make_stored_values (tests/expected/stored_values.h says how).\n";
    for (const std::string& line : stored.compute()) file << line << "\n";
    if (!file.flush()) {
      std::fprintf(stderr, "%s: cannot write\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
