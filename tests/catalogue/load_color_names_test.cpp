/*
 * Runs LoadColorNames against real files, links and FIFOs in a temporary working directory, then
 * compares the messages, ColorTable and ColorCount. The fixture's handlers collect message texts
 * in errors_ and plains_ and turn a halt into an exception, so the test process outlives what
 * would end the program. Handlers, table, termination request and working directory belong to the
 * whole process, so SetUp and TearDown set and restore them around each test. Tests that loop over
 * cases must clear leftovers between rounds themselves.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "catalogue/color_name_file.h"
#include "catalogue/color_table.h"
#include "platform/core/messages.h"
#include "platform/core/termination_request.h"

namespace fs = std::filesystem;

namespace {

// Thrown by the halt handler in place of ending the process; it carries the exit code to the test
// that catches it.
struct HaltRequested {
  int exitCode;
};

// Runs each test in a fresh working directory with recording message handlers.
class LoadColorNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = fs::current_path();
    // mkdtemp replaces the six X characters in place, so it needs a writable string and not a path
    // object.
    std::string pattern = (fs::temp_directory_path() / "farbkreis-catalogue-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    workDir_ = pattern;
    fs::current_path(workDir_);

    // The handlers returned here are the ones in force before, kept for TearDown to put back. The
    // first two lambdas capture this, so they must not stay installed once the fixture is
    // destroyed.
    previousHandlers_ = InstallMessageHandlers({
        [this](const std::string& text) { errors_.push_back(text); },
        [this](const std::string& text) { plains_.push_back(text); },
        [](int exitCode) { throw HaltRequested{exitCode}; },
    });
    ResetColorTable();
    // Something stale in slot 0 shows that loading sets it.
    ColorTable[0] = {"stale", RGB(7, 7, 7), 0};
  }

  void TearDown() override {
    ResetTerminationRequest();
    InstallMessageHandlers(previousHandlers_);
    ResetColorTable();
    // Leave the directory before deleting it; otherwise the process would be left in a removed
    // working directory and later relative paths would fail.
    fs::current_path(previousDir_);
    fs::remove_all(workDir_);
  }

  // The default path is relative, so the file lands in the directory SetUp entered. Binary mode
  // keeps bytes such as \r\n unchanged, and the temporary stream closes at the end of the
  // statement, so the content is complete before a load begins.
  static void WriteColorFile(const std::string& bytes, const fs::path& path = kColorNameFile) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  void ExpectSlotZeroCleared() const {
    EXPECT_EQ(ColorTable[0].Name, "");
    EXPECT_EQ(ColorTable[0].Color, clBlack);
    EXPECT_EQ(ColorTable[0].Chroma, 0);
  }

  fs::path previousDir_;
  fs::path workDir_;
  MessageHandlers previousHandlers_;
  std::vector<std::string> errors_;
  std::vector<std::string> plains_;
};

TEST_F(LoadColorNamesTest, ReportsAMissingFile) {
  struct MissingCase {
    const char* label;
    void (*prepare)();
  };
  const std::vector<MissingCase> cases = {
      {"no file", [] {}},
      {"a folder of that name", [] { fs::create_directory(kColorNameFile); }},
      {"a dangling link", [] { fs::create_symlink("nowhere.txt", kColorNameFile); }},
  };
  for (const MissingCase& c : cases) {
    SCOPED_TRACE(c.label);
    // remove_all is needed because the second case leaves a folder; it removes a link itself, not
    // its target, and accepts that nothing is there.
    fs::remove_all(kColorNameFile);
    c.prepare();
    errors_.clear();
    // Made stale again for each case, because the load before has already blanked slot 0 and the
    // check below would otherwise prove nothing.
    ColorTable[0] = {"stale", RGB(7, 7, 7), 0};

    LoadColorNames();

    EXPECT_EQ(errors_, std::vector<std::string>{"Datei ColorNames.txt fehlt!"});
    EXPECT_TRUE(plains_.empty());
    EXPECT_EQ(ColorCount, 0);
    ExpectSlotZeroCleared();
  }
}

// /proc/self/mem opens as a regular file, but reading its first page fails even for root.
TEST_F(LoadColorNamesTest, ReadFailureThrowsNamingTheFile) {
  fs::create_symlink("/proc/self/mem", kColorNameFile);

  try {
    LoadColorNames();
    FAIL() << "no error raised";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code().value(), EIO);
    EXPECT_EQ(std::string(error.what()), std::string("ColorNames.txt: ") + std::strerror(EIO));
  }
  // A load that throws must still leave slot 0 blank and the count at 0. errors_ stays empty
  // because the failure travels as an exception and must not be mistaken for a missing file.
  EXPECT_EQ(ColorCount, 0);
  EXPECT_TRUE(errors_.empty());
  ExpectSlotZeroCleared();
}

TEST_F(LoadColorNamesTest, TooManyColoursEndsTheProgramWithCode1) {
  std::string bytes;
  // The bound is inclusive, so the file holds one entry more than the table's limit.
  for (int i = 1; i <= kMaxColorCount + 1; ++i)
    bytes += " colour" + std::to_string(i) + " 10,20,30\r\n";
  WriteColorFile(bytes);

  try {
    LoadColorNames();
    FAIL() << "the program went on";
  } catch (const HaltRequested& halt) {
    EXPECT_EQ(halt.exitCode, 1);
  }
  // This text goes through the plain handler, not the error handler. The count stays 0, so the
  // entries read before the limit was passed do not count as loaded.
  EXPECT_EQ(plains_, std::vector<std::string>{
                         "Anzahl der definierten Farben übersteigt vorgesehene Maximalzahl"});
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(ColorCount, 0);
}

struct NamedColour {
  const char* name;
  TColor color;
};

TEST_F(LoadColorNamesTest, LoadsTheShippedSvgColours) {
  // Puts the project's own data file under the relative name that LoadColorNames opens, so the
  // check covers the real list.
  fs::copy_file(fs::path(FARBKREIS_SOURCE_DIR) / "data" / kColorNameFile, kColorNameFile);

  LoadColorNames();

  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(plains_.empty());
  ExpectSlotZeroCleared();
  // Fatal on a mismatch, because the lines below index slots up to 147.
  ASSERT_EQ(ColorCount, 147);
  EXPECT_EQ(ColorTable[1].Name, "aliceblue");
  EXPECT_EQ(ColorTable[147].Name, "yellowgreen");

  std::set<std::string> names;
  for (int slot = 1; slot <= ColorCount; ++slot) {
    const ColorDef& def = ColorTable[slot];
    names.insert(def.Name);
    // Slot 1 has no predecessor to compare with, as slot 0 is blank. The strict comparison also
    // rejects two equal names in a row.
    if (slot > 1) {
      EXPECT_LT(ColorTable[slot - 1].Name, def.Name) << "alphabetical";
    }
    // Chroma is the largest channel less the smallest: cornflowerblue (100, 149, 237) gives 237 -
    // 100 = 137. The braces pick the minmax overload that returns values, so low and high do not
    // refer to temporaries that are gone.
    const auto [low, high] =
        std::minmax({GetRValue(def.Color), GetGValue(def.Color), GetBValue(def.Color)});
    EXPECT_EQ(def.Chroma, high - low) << def.Name;
  }
  EXPECT_EQ(names.size(), 147u);

  const std::vector<NamedColour> spots = {
      {"aliceblue", RGB(240, 248, 255)},
      {"black", RGB(0, 0, 0)},
      {"cornflowerblue", RGB(100, 149, 237)},
      {"darkgray", RGB(169, 169, 169)},
      {"darkgrey", RGB(169, 169, 169)},
      {"gray", RGB(128, 128, 128)},
      {"green", RGB(0, 128, 0)},
      {"lightgoldenrodyellow", RGB(250, 250, 210)},
      {"magenta", RGB(255, 0, 255)},
      {"rosybrown", RGB(188, 143, 143)},
      {"white", RGB(255, 255, 255)},
      {"yellowgreen", RGB(154, 205, 50)},
  };
  for (const NamedColour& spot : spots) {
    // 0 can stand for not found because the search starts at slot 1.
    int found = 0;
    for (int slot = 1; slot <= ColorCount; ++slot)
      if (ColorTable[slot].Name == spot.name) found = slot;
    ASSERT_NE(found, 0) << spot.name;
    EXPECT_EQ(ColorTable[found].Color, spot.color) << spot.name;
  }

  // Aliases share a colour; the read-out names the one further down the file.
  EXPECT_EQ(ColorTable[FindColor(RGB(0, 255, 255), clWhite)].Name, "cyan");
  EXPECT_EQ(ColorTable[FindColor(RGB(255, 0, 255), clWhite)].Name, "magenta");
  // White has a slot in the list, yet as the background colour it is not reported.
  EXPECT_EQ(FindColor(clWhite, clWhite), 0);
}

// The working directory's list wins; the installed copy stands in only where there is no
// ordinary file of that name, never past one that exists and fails.
TEST_F(LoadColorNamesTest, FallsBackToTheInstalledCopyOnlyWhereNoFileExists) {
  const std::string kMissing = "Datei ColorNames.txt fehlt!";
  struct LookupCase {
    const char* label;
    // A plain function pointer takes only lambdas without captures, so these reach the file
    // through the static WriteColorFile and the constant name.
    void (*prepareWorking)();
    const char* installed;  // the installed copy's content; nullptr: none there
    const char* loaded;     // the one colour's name; nullptr: nothing loaded
    std::vector<std::string> errors;
  };
  const std::vector<LookupCase> cases = {
      {"working file wins",
       [] { WriteColorFile(" working 4,5,60"); },
       " installed 1,2,30",
       "working",
       {}},
      {"no working file", [] {}, " installed 1,2,30", "installed", {}},
      {"a folder in the working directory",
       [] { fs::create_directory(kColorNameFile); },
       " installed 1,2,30",
       "installed",
       {}},
      {"a dangling link in the working directory",
       [] { fs::create_symlink("nowhere.txt", kColorNameFile); },
       " installed 1,2,30",
       "installed",
       {}},
      {"neither", [] {}, nullptr, nullptr, {kMissing}},
      {"an empty working file wins", [] { WriteColorFile(""); }, " installed 1,2,30", nullptr, {}},
  };
  const fs::path installed = workDir_ / "share" / kColorNameFile;
  fs::create_directories(installed.parent_path());
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Both places are emptied first, since a file left from the previous case would decide which
    // list is used.
    fs::remove_all(kColorNameFile);
    fs::remove(installed);
    c.prepareWorking();
    if (c.installed) WriteColorFile(c.installed, installed);
    // Without this, a case that loads nothing could still show the previous case's colour and
    // count.
    ResetColorTable();
    errors_.clear();

    LoadColorNames(installed);

    EXPECT_EQ(errors_, c.errors);
    // Fatal, so the name in slot 1 is read only when one colour was loaded. The empty working file
    // expects a count of 0 and no message: it exists, so it is a valid list without entries.
    ASSERT_EQ(ColorCount, c.loaded ? 1 : 0);
    if (c.loaded) {
      EXPECT_EQ(ColorTable[1].Name, c.loaded);
    }
  }
}

// An ordinary file that nobody may open: mode 0, or for root, who opens any such file, a
// write-only kernel attribute. Empty when there is none to be had.
fs::path UnopenableFile(const fs::path& folder) {
  if (::geteuid() != 0) {
    const fs::path file = folder / "mode-0.txt";
    std::ofstream(file) << " a 1,2,30\n";
    fs::permissions(file, fs::perms::none);
    return file;
  }
  const fs::path writeOnly = "/sys/bus/pci/rescan";
  return fs::exists(writeOnly) ? writeOnly : fs::path();
}

TEST_F(LoadColorNamesTest, NoFallBackPastAFileThatFailsToOpenOrRead) {
  const fs::path installed = workDir_ / "installed.txt";
  // /proc/self/mem opens, but reading its first page fails.
  const fs::path readFails = "/proc/self/mem";
  const fs::path openFails = UnopenableFile(workDir_);
  struct FailureCase {
    const char* label;
    fs::path link;  // made a link to the failing file
    // Refers to readFails or openFails, which are declared before the list of cases and so outlive
    // it.
    const fs::path& target;
    bool installedCopyThere;
  };
  const std::vector<FailureCase> cases = {
      {"working file fails to read, installed copy there", kColorNameFile, readFails, true},
      {"working file fails to open, installed copy there", kColorNameFile, openFails, true},
      {"installed copy fails to read", installed, readFails, false},
  };
  const char* notRun = nullptr;
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.target.empty()) {
      // Only noted here, because GTEST_SKIP returns from the test at once and would drop the cases
      // still to come.
      notRun = c.label;
      continue;
    }
    // remove deletes the link from the previous round and leaves its target alone, which matters
    // as the targets are system files or are used again.
    fs::remove(kColorNameFile);
    fs::remove(installed);
    if (c.installedCopyThere) WriteColorFile(" installed 1,2,30", installed);
    fs::create_symlink(c.target, c.link);
    // In the first two cases a fall-back would find the good installed copy, load one colour and
    // throw nothing, so both the exception and the count of 0 would show it.
    EXPECT_THROW(LoadColorNames(installed), std::system_error);
    EXPECT_EQ(ColorCount, 0);
    EXPECT_TRUE(errors_.empty());
  }
  // The other cases have run; a failure among them still fails the test.
  if (notRun) GTEST_SKIP() << "not run: " << notRun << " (no file that fails to open here)";
}

// Opening a FIFO for reading waits for a writer; the list's FIFO must not. Each load runs in a
// child process, so that a load that blocks fails the test instead of hanging it.
TEST_F(LoadColorNamesTest, AFifoCountsAsMissingWithoutBlocking) {
  ASSERT_EQ(::mkfifo(kColorNameFile, 0600), 0) << std::strerror(errno);
  const fs::path installed = workDir_ / "installed.txt";
  WriteColorFile(" installed 1,2,30", installed);
  struct FifoCase {
    const char* label;
    fs::path installedCopy;
    bool missingMessage;
    std::int32_t count;
  };
  const std::vector<FifoCase> cases = {
      {"no installed copy", {}, true, 0},
      {"installed copy there", installed, false, 1},
  };
  for (const FifoCase& c : cases) {
    SCOPED_TRACE(c.label);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    // The child has its own copy of errors_ and the table, so its exit code is the only result the
    // parent sees. It leaves through _exit, which runs no destructors and no TearDown, so the
    // directory the parent still uses is not deleted.
    if (child == 0) {
      errors_.clear();
      LoadColorNames(c.installedCopy);
      const bool missing = errors_ == std::vector<std::string>{"Datei ColorNames.txt fehlt!"};
      ::_exit(missing == c.missingMessage && ColorCount == c.count ? 0 : 1);
    }
    int status = 0;
    pid_t done = 0;
    // With WNOHANG, waitpid returns 0 while the child is still running. 200 tries of 50 ms each
    // allow about 10 seconds before the load counts as blocked.
    for (int tries = 0; tries < 200 && done == 0; ++tries) {
      done = ::waitpid(child, &status, WNOHANG);
      if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The killed child is also waited for, so that no zombie process stays behind, and the next
    // case still runs.
    if (done == 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      ADD_FAILURE() << "loading blocked on the FIFO";
      continue;
    }
    // The exit code is meaningful only if the child ended normally, so WIFEXITED is tested first;
    // a child ended by a signal fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "wrong message or table after the FIFO";
  }
}

// Once the session has ended, start-up shows no more boxes and reads nothing.
TEST_F(LoadColorNamesTest, AfterATerminationRequestNothingIsShownOrLoaded) {
  std::string tooMany;
  for (int i = 1; i <= kMaxColorCount + 1; ++i) tooMany += " c" + std::to_string(i) + " 1,2,30\n";
  struct EndCase {
    const char* label;
    std::string file;  // empty: no file
  };
  const std::vector<EndCase> cases = {
      {"missing file", ""},
      {"too many colours", tooMany},
      {"a good file", " a 1,2,30\n"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove(kColorNameFile);
    if (!c.file.empty()) WriteColorFile(c.file);
    // The request must come before the load. TearDown takes it back, or it would stop the loads of
    // later tests.
    RequestTermination();
    // The halt handler throws, so a load without an exception also shows that the oversized list
    // asked for no halt. The good file must leave the count at 0 as well, while slot 0 is still
    // blanked.
    EXPECT_NO_THROW(LoadColorNames({}));
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(plains_.empty());
    EXPECT_EQ(ColorCount, 0);
    ExpectSlotZeroCleared();
  }
}

}  // namespace
