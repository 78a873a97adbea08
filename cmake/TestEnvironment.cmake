# The environment every test runs in, and how each test gets it.
#
# Whatever the shell that runs ctest exports, a test starts from the same environment: its own
# home in the build tree, no display or session of the desktop, a fixed locale and time zone
# (FARBKREIS_TEST_ENVIRONMENT below says all of it). A test gets it in one of two ways:
#
# - A test program of the build (a GoogleTest program, or any target that farbkreis_seal_program
#   names) is started through a launcher, `cmake -E env` with the settings, whenever ctest runs
#   it: to list its GoogleTest cases (at ctest's start, in ctest's own environment), to run each
#   case, and for an add_test whose command names the target. From CMake 3.29 on, the launcher
#   is the target's TEST_LAUNCHER, and a toolchain's emulator runs the program behind it. CMake
#   3.25 to 3.28 have no TEST_LAUNCHER, but their add_test and gtest_discover_tests put a
#   target's CROSSCOMPILING_EMULATOR in front of it in native builds as well: there the launcher
#   goes into that property, ahead of the toolchain's emulator. Policy CMP0158 (CMake 3.29)
#   limits that property to cross builds; it is set NEW here, so that no version depends on its
#   old behaviour, and in a cross build the emulator still runs the program, sealed.
# - A test that runs a command (a script, a shell, the program's file by path) is added with
#   farbkreis_add_command_test, which gives it the settings as its ENVIRONMENT_MODIFICATION.
#
# farbkreis_check_tests_sealed, called once every test is added, fails the configure if any
# test of the tree was added with plain add_test; the sealed_environment tests fail if a test
# program's cases run without the launcher.
#
# Include this file with NO_POLICY_SCOPE: the policy holds for every add_test and
# gtest_discover_tests of the folders that include it.

if(POLICY CMP0158)
  cmake_policy(SET CMP0158 NEW)
endif()

# A private folder with mode 0700 keeps Qt from warning about XDG_RUNTIME_DIR.
set(FARBKREIS_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${FARBKREIS_TEST_RUNTIME_DIR})
file(CHMOD ${FARBKREIS_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Every test's home, in the build tree and made afresh by the first test of each run (test_home
# in tests/): the contributor's own settings (fontconfig's fonts.conf, Qt's logging rules,
# caches) never reach a test.
set(FARBKREIS_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)

# What every test starts from: its own home; no display, compositor, session manager or
# accessibility bus of the desktop session, none of its scale factors, platform theme, style or
# desktop name (Qt picks its platform theme from those), input methods, keyboard or cursor
# settings; no plugin or font paths, logging rules or debug switches for Qt, fontconfig,
# GoogleTest, man or Python; a fixed locale and time zone, and the private runtime folder. A
# test that needs one of these sets it itself: in its own ENVIRONMENT or
# ENVIRONMENT_MODIFICATION, or in the script that starts the program. The items are
# ENVIRONMENT_MODIFICATION's ("unset:" or "set:<value>"). tests/environment checks each of them
# from inside a test.
set(FARBKREIS_TEST_ENVIRONMENT
  HOME=set:${FARBKREIS_TEST_HOME} XDG_CONFIG_HOME=set:${FARBKREIS_TEST_HOME}/.config
  XDG_DATA_HOME=set:${FARBKREIS_TEST_HOME}/.local/share
  XDG_CACHE_HOME=set:${FARBKREIS_TEST_HOME}/.cache
  XDG_STATE_HOME=set:${FARBKREIS_TEST_HOME}/.local/state
  XDG_CONFIG_DIRS=unset: XDG_DATA_DIRS=unset: XDG_MENU_PREFIX=unset:
  DISPLAY=unset: WAYLAND_DISPLAY=unset: WAYLAND_SOCKET=unset: XAUTHORITY=unset:
  DBUS_SESSION_BUS_ADDRESS=unset: AT_SPI_BUS_ADDRESS=unset:
  SESSION_MANAGER=unset: ICEAUTHORITY=unset: XDG_SESSION_ID=unset: XDG_SEAT=unset:
  XDG_VTNR=unset: XDG_SESSION_CLASS=unset:
  XDG_SESSION_TYPE=unset: XDG_CURRENT_DESKTOP=unset: XDG_SESSION_DESKTOP=unset:
  DESKTOP_SESSION=unset: KDE_FULL_SESSION=unset: KDE_SESSION_VERSION=unset:
  GNOME_DESKTOP_SESSION_ID=unset:
  QT_QPA_PLATFORM=unset: QT_QPA_PLATFORMTHEME=unset: QT_STYLE_OVERRIDE=unset: GTK_THEME=unset:
  QT_SCALE_FACTOR=unset: QT_SCREEN_SCALE_FACTORS=unset: QT_AUTO_SCREEN_SCALE_FACTOR=unset:
  QT_ENABLE_HIGHDPI_SCALING=unset: QT_SCALE_FACTOR_ROUNDING_POLICY=unset: QT_FONT_DPI=unset:
  QT_USE_PHYSICAL_DPI=unset: GDK_SCALE=unset: GDK_DPI_SCALE=unset: GDK_BACKEND=unset:
  QT_ACCESSIBILITY=unset: QT_LINUX_ACCESSIBILITY_ALWAYS_ON=unset: NO_AT_BRIDGE=unset:
  GTK_MODULES=unset: GTK2_RC_FILES=unset:
  QT_IM_MODULE=unset: QT_IM_MODULES=unset: XMODIFIERS=unset: GTK_IM_MODULE=unset:
  CLUTTER_IM_MODULE=unset: SDL_IM_MODULE=unset:
  XKB_DEFAULT_RULES=unset: XKB_DEFAULT_MODEL=unset: XKB_DEFAULT_LAYOUT=unset:
  XKB_DEFAULT_VARIANT=unset: XKB_DEFAULT_OPTIONS=unset: QT_XKB_CONFIG_ROOT=unset:
  XCURSOR_THEME=unset: XCURSOR_SIZE=unset: XCURSOR_PATH=unset:
  QT_PLUGIN_PATH=unset: QT_QPA_PLATFORM_PLUGIN_PATH=unset: QT_QPA_GENERIC_PLUGINS=unset:
  QT_QPA_FONTDIR=unset: QT_XCB_GL_INTEGRATION=unset: QT_WAYLAND_DECORATION=unset:
  QT_WAYLAND_DISABLE_WINDOWDECORATION=unset: QT_WAYLAND_SHELL_INTEGRATION=unset:
  QT_DEBUG_PLUGINS=unset: QT_LOGGING_RULES=unset: QT_LOGGING_CONF=unset:
  QT_MESSAGE_PATTERN=unset: QT_FATAL_WARNINGS=unset: QT_FORCE_STDERR_LOGGING=unset:
  QT_ASSUME_STDERR_HAS_CONSOLE=unset:
  FONTCONFIG_FILE=unset: FONTCONFIG_PATH=unset: FONTCONFIG_SYSROOT=unset: FC_DEBUG=unset:
  GTEST_FILTER=unset: GTEST_ALSO_RUN_DISABLED_TESTS=unset: GTEST_REPEAT=unset:
  GTEST_SHUFFLE=unset: GTEST_FAIL_FAST=unset: GTEST_BREAK_ON_FAILURE=unset:
  GTEST_OUTPUT=unset:
  MANOPT=unset: MANPAGER=unset: PAGER=unset: MANWIDTH=unset: MANROFFOPT=unset:
  PYTHONPATH=unset: PYTHONHOME=unset: PYTHONSTARTUP=unset:
  LANG=set:C.UTF-8 LC_ALL=set:C.UTF-8 LANGUAGE=unset: TZ=set:UTC
  XDG_RUNTIME_DIR=set:${FARBKREIS_TEST_RUNTIME_DIR})

# farbkreis_test_environment(<out> [<VAR>=set:<value>|<VAR>=unset:|<VAR>=keep:...]): the settings
# above with the given ones in their place or added; "keep" drops a variable's setting, so that
# it comes from the test's own properties.
function(farbkreis_test_environment out)
  set(names "")
  foreach(item IN LISTS FARBKREIS_TEST_ENVIRONMENT ARGN)
    if(NOT item MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=(unset|set|keep):(.*)$")
      message(FATAL_ERROR "not an environment setting of the tests: ${item}")
    endif()
    list(APPEND names ${CMAKE_MATCH_1})
    set(setting_${CMAKE_MATCH_1} ${CMAKE_MATCH_2}:${CMAKE_MATCH_3})
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(environment "")
  foreach(name IN LISTS names)
    if(NOT setting_${name} STREQUAL "keep:")
      list(APPEND environment ${name}=${setting_${name}})
    endif()
  endforeach()
  set(${out} ${environment} PARENT_SCOPE)
endfunction()

# farbkreis_environment_command(<out> <setting>...): a command prefix that starts a program with
# the settings, as farbkreis_test_environment gives them.
function(farbkreis_environment_command out)
  set(command ${CMAKE_COMMAND} -E env)
  foreach(item IN LISTS ARGN)
    string(REGEX MATCH "^([^=]*)=(unset|set):(.*)$" item "${item}")
    if(CMAKE_MATCH_2 STREQUAL "unset")
      list(APPEND command --unset=${CMAKE_MATCH_1})
    else()
      list(APPEND command ${CMAKE_MATCH_1}=${CMAKE_MATCH_3})
    endif()
  endforeach()
  set(${out} ${command} PARENT_SCOPE)
endfunction()

# farbkreis_seal_program(<target> [<setting>...]): every test that ctest starts the target's
# program for (an add_test whose command names the target, each GoogleTest case, the listing of
# the cases) starts it in the environment farbkreis_test_environment gives for the settings,
# through whatever launcher or emulator the toolchain or the caller gave the target. The
# environment's settings, as farbkreis_test_environment gives them, are kept in the target's
# property FARBKREIS_TEST_ENVIRONMENT. (gtest_discover_tests' PROPERTIES cannot carry them as
# ENVIRONMENT_MODIFICATION: it splits a list into separate properties, and all but the first item
# would be lost.)
function(farbkreis_seal_program target)
  farbkreis_test_environment(settings ${ARGN})
  set_property(TARGET ${target} PROPERTY FARBKREIS_TEST_ENVIRONMENT ${settings})
  farbkreis_environment_command(environment ${settings})
  if(POLICY CMP0158)
    set(property TEST_LAUNCHER)
  else()
    set(property CROSSCOMPILING_EMULATOR)
  endif()
  get_target_property(own ${target} ${property})
  if(own)
    list(APPEND environment ${own})
  endif()
  set_target_properties(${target} PROPERTIES ${property} "${environment}")
endfunction()

# farbkreis_add_command_test(NAME <name> COMMAND <command>... [add_test's other arguments]):
# add_test, and at the end of the folder, once the test's own properties are set, it gets each
# setting of the environment above that it does not make itself. Each test must also say how
# long it may take: a hung test then fails alone, in minutes.
function(farbkreis_add_command_test)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME" "")
  if(NOT ARG_NAME)
    message(FATAL_ERROR "farbkreis_add_command_test takes add_test's NAME ... COMMAND ... form")
  endif()
  add_test(${ARGV})
  set_property(GLOBAL APPEND PROPERTY FARBKREIS_SEALED_TESTS ${ARG_NAME})
  cmake_language(EVAL CODE
    "cmake_language(DEFER CALL farbkreis_finish_command_test [==[${ARG_NAME}]==])")
endfunction()

function(farbkreis_finish_command_test name)
  get_test_property(${name} TIMEOUT timeout)
  if(NOT timeout)
    message(FATAL_ERROR "test ${name} has no TIMEOUT: give it one, a few times its measured time")
  endif()
  get_test_property(${name} ENVIRONMENT own)
  get_test_property(${name} ENVIRONMENT_MODIFICATION own_modification)
  # ENVIRONMENT_MODIFICATION applies after ENVIRONMENT: a variable the test sets there must not
  # be unset or set again here.
  set(environment "")
  foreach(item IN LISTS FARBKREIS_TEST_ENVIRONMENT)
    string(REGEX REPLACE "=.*" "" variable "${item}")
    if(NOT own MATCHES "(^|;)${variable}=")
      list(APPEND environment "${item}")
    endif()
  endforeach()
  # The test's own modifications come last, so that they win.
  if(own_modification)
    list(APPEND environment ${own_modification})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION "${environment}")
  if(NOT name STREQUAL "test_home")
    get_test_property(${name} FIXTURES_REQUIRED fixtures)
    if(NOT fixtures)
      set(fixtures "")
    endif()
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${fixtures};test_home")
  endif()
endfunction()

# farbkreis_check_tests_sealed(<folder>): fails if a test of the folder or of any folder below
# was added with plain add_test, which would run it in ctest's own environment.
function(farbkreis_check_tests_sealed folder)
  get_property(sealed GLOBAL PROPERTY FARBKREIS_SEALED_TESTS)
  get_directory_property(tests DIRECTORY ${folder} TESTS)
  foreach(test IN LISTS tests)
    if(NOT test IN_LIST sealed)
      message(FATAL_ERROR "test ${test} (${folder}) was added with add_test: add it with "
                          "farbkreis_add_command_test, which gives it the tests' environment")
    endif()
  endforeach()
  get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    farbkreis_check_tests_sealed(${subfolder})
  endforeach()
endfunction()
