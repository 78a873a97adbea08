// Nothing of the session or home that ctest is started from reaches a test: scripts/test
// --as-contributor runs the suite from a home with its own fontconfig and Qt logging settings
// and with a desktop session's variables, and these cases tell whether any of it got through.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <cstdlib>
#include <filesystem>
#include <string>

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

// What a desktop session exports that would reach Qt, fontconfig or the input methods.
TEST(SealedEnvironment, NoVariableOfTheCallersSession) {
  for (const char* variable :
       {"DISPLAY",           "WAYLAND_DISPLAY",     "XAUTHORITY",       "DBUS_SESSION_BUS_ADDRESS",
        "SESSION_MANAGER",   "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "QT_QPA_PLATFORMTHEME",
        "QT_STYLE_OVERRIDE", "GTK_THEME",           "QT_SCALE_FACTOR",  "QT_IM_MODULE",
        "XMODIFIERS",        "GTK_IM_MODULE",       "QT_PLUGIN_PATH",   "QT_DEBUG_PLUGINS",
        "QT_LOGGING_RULES",  "FONTCONFIG_FILE",     "FONTCONFIG_PATH",  "XCURSOR_SIZE",
        "XKB_DEFAULT_LAYOUT"})
    if (const char* value = std::getenv(variable)) ADD_FAILURE() << variable << "=" << value;
  EXPECT_STREQ(std::getenv("LC_ALL"), "C.UTF-8");
  EXPECT_STREQ(std::getenv("TZ"), "UTC");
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
