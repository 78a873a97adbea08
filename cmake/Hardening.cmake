# Release builds, and so the Debian package, carry the hardening of Debian's own packages
# (what `dpkg-buildflags` prints): fortified libc calls, a strong stack protector, format
# strings that cannot be abused, relocations made read-only after start, and a
# position-independent program. Not `-z now`: binding every symbol before main would cost
# start-up time and buys nothing for a program whose only input is one local file.
# The sanitizer and fuzz builds (RelWithDebInfo) keep their own flags.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_link_options(LINKER:-z,relro)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
endif()
