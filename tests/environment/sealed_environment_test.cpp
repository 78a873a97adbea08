// Nothing of the session or home that ctest is started from reaches a test: scripts/test
// --as-contributor runs the suite from a home with its own fontconfig and Qt logging settings
// and with a desktop session's variables, and these cases tell whether any of it got through.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "sealed_settings.h"

namespace {

const std::filesystem::path kTestHome = std::filesystem::path(FARBKREIS_BINARY_DIR) / "test-home";

bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::string p = path.lexically_normal().string(), f = folder.lexically_normal().string();
  return p == f || p.starts_with(f + "/");
}

TEST(SealedEnvironment, HomeAndItsFoldersAreTheTestsOwn) {
  for (const char* variable :
       {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
    const char* value = std::getenv(variable);
    ASSERT_NE(value, nullptr) << variable;
    EXPECT_TRUE(Inside(value, kTestHome)) << variable << "=" << value;
  }
  EXPECT_TRUE(std::filesystem::is_directory(kTestHome));
}

// Each variable of the tests' environment, set to its value or not set at all: a test whose
// program is not started in that environment finds the caller's home, display and locale.
TEST(SealedEnvironment, EveryVariableAsTheTestsEnvironmentSetsIt) {
  for (const SealedSetting& setting : kSealedSettings) {
    const char* value = std::getenv(setting.variable);
    if (setting.value == nullptr)
      EXPECT_EQ(value, nullptr) << setting.variable << "=" << value;
    else
      EXPECT_STREQ(value, setting.value) << setting.variable;
  }
}

// Qt's own categories log no debug messages unless a rule says so: a qtlogging.ini in the
// caller's configuration folder, or QT_LOGGING_RULES, would.
TEST(SealedEnvironment, QtTakesNoLoggingRulesFromTheCaller) {
  const QLoggingCategory category("qt.farbkreis.sealed");
  EXPECT_FALSE(category.isDebugEnabled());
}

// fontconfig reads the system's configuration only, never a file of somebody's home.
TEST(SealedEnvironment, FontconfigReadsOnlyTheSystemsConfiguration) {
  ASSERT_TRUE(FcInit());
  FcStrList* files = FcConfigGetConfigFiles(nullptr);
  ASSERT_NE(files, nullptr);
  int count = 0;
  while (const FcChar8* file = FcStrListNext(files)) {
    const std::filesystem::path path(reinterpret_cast<const char*>(file));
    EXPECT_TRUE(Inside(path, "/etc") || Inside(path, "/usr")) << path;
    ++count;
  }
  FcStrListDone(files);
  EXPECT_GT(count, 0) << "fontconfig read no configuration at all";
}

}  // namespace
