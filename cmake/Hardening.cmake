# Release builds, and so the Debian package, carry the hardening of Debian's own packages
# (what `dpkg-buildflags` prints with hardening=+all): fortified libc calls, a strong stack
# protector, format strings that cannot be abused, relocations made read-only and every symbol
# bound before main (`-z relro -z now`), and a position-independent program.
# The sanitizer and fuzz builds (RelWithDebInfo) keep their own flags.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
endif()

# Every build: the objects name their files relative to the source and build folders, not by
# where these happen to lie, so that a build with debug info (Debian's -O2 -g) gives the same
# program from any clone. The build folder comes last: GCC and clang try the last map first,
# and the build folder may lie inside the sources.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
