# The Debian package: `cpack -G DEB` in the build folder writes
# farbkreis_<version>-<revision>_<arch>.deb with everything that `cmake --install` installs,
# and what only a Debian package has: its changelog and its notes to lintian.

set(CPACK_PACKAGE_NAME farbkreis)
set(CPACK_PACKAGE_VENDOR "the farbkreis developers")
set(CPACK_PACKAGE_CONTACT "farbkreis developers <farbkreis@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour chart of the named SVG colours and a colour wheel")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
# Install into the staging folder through DESTDIR with the prefix /usr itself, so that the
# install rules see the prefix the package really uses: the desktop entry's Path= is written
# from it. Without DESTDIR, CPack would hand them its staging folder as the prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The packaging's own revision of this upstream version; lintian takes a version without one
# for a native Debian package.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(FARBKREIS_DEBIAN_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The first line of the package description is CPACK_PACKAGE_DESCRIPTION_SUMMARY; CPack
# indents this long text itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Farbkreis shows colours on one chart in three views: the named colours of
SVG 1.1, the 216 web-safe Netscape colours, and a colour wheel with the full
grey scale. Four strips beside the chart sort the named colours by hue,
saturation and intensity. Holding a mouse button on a colour shows its name,
its hexadecimal and rgb() forms and its hue angle.")
# The libraries come from dpkg-shlibdeps; its libqt6gui6 also brings the X11 platform plugin
# that Qt loads at run time. What it cannot see: the window's texts are laid out for
# Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Lets a Wayland session run it natively instead of through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# A stripped install (`cmake --install --strip`, and so the package) also drops the compiler's
# version notes, as Debian's own packaging tools do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(
      COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:farbkreis>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
")

# --- Only in the package: the component "debian", which a plain `cmake --install` leaves out --
set(debian_dir ${CMAKE_CURRENT_BINARY_DIR}/debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${debian_dir}/changelog @ONLY)
# Compressed as Debian wants it: best compression, no file name or time stamp in the header.
add_custom_command(
  OUTPUT ${debian_dir}/changelog.gz
  COMMAND gzip -9nkf ${debian_dir}/changelog
  DEPENDS ${debian_dir}/changelog
  VERBATIM)
add_custom_target(farbkreis_debian_changelog ALL DEPENDS ${debian_dir}/changelog.gz)
install(FILES ${debian_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME changelog.Debian.gz
        COMPONENT debian EXCLUDE_FROM_ALL)
# AppStream 1.0 warns that the metadata names no homepage (there is none yet), and lintian
# reports any warning of it as a failed validation. tests/install/check_install.sh makes sure
# that warning is the only one.
file(READ ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides lintian_overrides)
if(FARBKREIS_APPSTREAM_VERSION VERSION_GREATER_EQUAL 1.0)
  string(APPEND lintian_overrides
         "# The metadata has no homepage to name yet: the project has none.\n"
         "farbkreis: appstream-metadata-validation-failed Problems reported by \"appstreamcli validate-tree\".\n")
endif()
file(CONFIGURE OUTPUT ${debian_dir}/lintian-overrides CONTENT "${lintian_overrides}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/debian/lintian-overrides)
install(FILES ${debian_dir}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME farbkreis
        COMPONENT debian EXCLUDE_FROM_ALL)
# Every time in the package (file times, the archives' own) is SOURCE_DATE_EPOCH when the
# builder sets it, and otherwise the time of the changelog's latest entry, as Debian's own tools
# take it: the same source gives the same package, whenever and wherever it is built.
file(STRINGS ${debian_dir}/changelog trailer REGEX "^ -- .*  " LIMIT_COUNT 1)
if(NOT trailer MATCHES "^ -- .*  (.+)$")
  message(FATAL_ERROR "${debian_dir}/changelog: no ' -- name <address>  date' line")
endif()
execute_process(
  COMMAND date --utc --date "${CMAKE_MATCH_1}" +%s
  OUTPUT_VARIABLE FARBKREIS_CHANGELOG_TIME OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/source_date.cmake.in
               ${debian_dir}/source_date.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${debian_dir}/source_date.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian/ar_member_modes.cmake)

# Everything a plain install has, then the Debian part.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/" "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")

include(CPack)
