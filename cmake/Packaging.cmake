# The Debian package: `cpack -G DEB` in the build folder writes farbkreis_<version>_<arch>.deb
# with everything that desktop/ installs.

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

include(CPack)
