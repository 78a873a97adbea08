#pragma once
// The colour name file: one colour per line, "<any char><name> <r> <g> <b>".

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "catalogue/color_table.h"

inline constexpr char kColorNameFile[] = "ColorNames.txt";

enum class ReadOutcome {
  Complete,       // `count` colours were read
  TooManyColors,  // a line would define colour number 150
  Stopped,        // the program is ending; the read was given up
};

struct ReadResult {
  ReadOutcome outcome = ReadOutcome::Complete;
  std::int32_t count = 0;  // colours defined, 0 to 149 (meaningful when Complete)
};

// Parses the file's bytes into slots 1.. of `table` (slot 0 untouched). All forms stream: only
// the current line's name and numbers are held, whatever the file's size.
//
// From an open descriptor, as start-up reads the file: between chunks it gives up with Stopped
// once termination is requested. Throws std::system_error when a read fails.
ReadResult ReadColorNames(int fd, ColorTableArray& table);
// From bytes already at hand (benchmarks, tests). The stream form throws std::system_error when
// the stream fails to read.
ReadResult ReadColorNames(std::istream& in, ColorTableArray& table);
ReadResult ReadColorNames(std::string_view bytes, ColorTableArray& table);

// Start-up step: fills ColorTable and ColorCount from ColorNames.txt in the working directory
// or, when there is none, from the copy installed with the program (InstalledColorNameFile).
// Only an ordinary file counts; a folder, a FIFO or a device of that name is no file.
// Missing file: error message, empty table. Too many colours: plain message, exit code 1.
// Read failure: throws std::system_error naming the file and the failure; ColorCount stays 0,
// and there is no fall-back past a file that exists. Once termination is requested, no
// message is shown and the table stays empty.
void LoadColorNames();
// The same with `installedCopy` in place of the installed copy; an empty path means none.
void LoadColorNames(const std::string& installedCopy);
