#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "catalogue/color_name_file.h"
#include "catalogue/color_table.h"
#include "platform/core/messages.h"

namespace fs = std::filesystem;

namespace {

struct HaltRequested {
  int exitCode;
};

// Runs each test in a fresh working directory with recording message handlers.
class LoadColorNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "farbkreis-catalogue-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
    workDir_ = pattern;
    fs::current_path(workDir_);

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
    InstallMessageHandlers(previousHandlers_);
    ResetColorTable();
    fs::current_path(previousDir_);
    fs::remove_all(workDir_);
  }

  static void WriteColorFile(const std::string& bytes) {
    std::ofstream(kColorNameFile, std::ios::binary) << bytes;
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
    fs::remove_all(kColorNameFile);
    c.prepare();
    errors_.clear();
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
  EXPECT_EQ(ColorCount, 0);
  EXPECT_TRUE(errors_.empty());
  ExpectSlotZeroCleared();
}

TEST_F(LoadColorNamesTest, TooManyColoursEndsTheProgramWithCode1) {
  std::string bytes;
  for (int i = 1; i <= kMaxColorCount + 1; ++i)
    bytes += " colour" + std::to_string(i) + " 10,20,30\r\n";
  WriteColorFile(bytes);

  try {
    LoadColorNames();
    FAIL() << "the program went on";
  } catch (const HaltRequested& halt) {
    EXPECT_EQ(halt.exitCode, 1);
  }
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
  fs::copy_file(fs::path(FARBKREIS_SOURCE_DIR) / "data" / kColorNameFile, kColorNameFile);

  LoadColorNames();

  EXPECT_TRUE(errors_.empty());
  EXPECT_TRUE(plains_.empty());
  ExpectSlotZeroCleared();
  ASSERT_EQ(ColorCount, 147);
  EXPECT_EQ(ColorTable[1].Name, "aliceblue");
  EXPECT_EQ(ColorTable[147].Name, "yellowgreen");

  std::set<std::string> names;
  for (int slot = 1; slot <= ColorCount; ++slot) {
    const ColorDef& def = ColorTable[slot];
    names.insert(def.Name);
    if (slot > 1) {
      EXPECT_LT(ColorTable[slot - 1].Name, def.Name) << "alphabetical";
    }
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
    int found = 0;
    for (int slot = 1; slot <= ColorCount; ++slot)
      if (ColorTable[slot].Name == spot.name) found = slot;
    ASSERT_NE(found, 0) << spot.name;
    EXPECT_EQ(ColorTable[found].Color, spot.color) << spot.name;
  }

  // Aliases share a colour; the read-out names the one further down the file.
  EXPECT_EQ(ColorTable[FindColor(RGB(0, 255, 255), clWhite)].Name, "cyan");
  EXPECT_EQ(ColorTable[FindColor(RGB(255, 0, 255), clWhite)].Name, "magenta");
  EXPECT_EQ(FindColor(clWhite, clWhite), 0);
}

}  // namespace
