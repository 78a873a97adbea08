# Sourced by the scripts: installs the Debian packages that are missing, and names the Debian
# mirror this machine uses.

# missing_packages PACKAGE...: prints those of the packages that are not installed, on one line.
missing_packages() {
  local package missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  echo "${missing[*]}"
}

# need_packages PACKAGE...: apt-get installs what is missing when we are root; otherwise the
# exact command is printed and the script stops.
need_packages() {
  local missing=()
  read -r -a missing <<<"$(missing_packages "$@")"
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # Other installs may hold dpkg's lock: wait for it instead of failing at once.
    apt-get -o DPkg::Lock::Timeout=900 update -qq
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "These packages are missing. Install them, then run this again:"
    echo "  sudo apt-get install --no-install-recommends ${missing[*]}"
    exit 1
  fi
}

# What building the program needs.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev libfontconfig-dev fonts-liberation)
# What the tests and benchmarks need on top.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xdotool imagemagick x11-utils)
# The faces the caption tests show the window in (tests/app/CMakeLists.txt): Liberation Sans,
# the design face the program itself needs, DejaVu Sans, Noto Sans and FreeSans. fontconfig
# needs some font but not DejaVu: on Debian 13 Liberation alone satisfies it.
TEST_PACKAGES+=(fonts-liberation fonts-dejavu-core fonts-noto-core fonts-freefont-ttf)
# A real window manager for the placement test on small screens.
TEST_PACKAGES+=(openbox)
# The real-window test reads the status bar through the accessibility bus.
TEST_PACKAGES+=(python3-pyatspi at-spi2-core dbus-daemon dbus-bin)
# The start-up signal test hears of every window that maps.
TEST_PACKAGES+=(python3-xlib)
# The install tests: validators, the manual page (groff, man) and Wayland.
TEST_PACKAGES+=(desktop-file-utils appstream groff-base man-db)
TEST_PACKAGES+=(weston qt6-wayland)
# The read-out test as a client of sway at fractional scales: sway, its screenshots (grim) and
# what builds its pointer client (the Wayland client library, found through pkg-config).
# Debian 12's Qt cannot draw at such a scale and its sway does not run as root, so the test
# skips there and they are left out.
if [ "$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")" != bookworm ]; then
  TEST_PACKAGES+=(sway grim libwayland-dev pkgconf)
fi
# The theme tests: the gtk3 platform theme (GTK 3 brings its dark and high-contrast themes
# with it) and the Adwaita Qt styles.
TEST_PACKAGES+=(qt6-gtk-platformtheme adwaita-qt6)
# scripts/test checks the formatting of the C++ sources first.
TEST_PACKAGES+=(clang-format)
# The fuzz run: libFuzzer comes with clang's run-time libraries. Both names follow the
# release's own clang (14 on Debian 12, 19 on Debian 13).
FUZZ_PACKAGES=(clang libclang-rt-dev)
# bench/run on top of the test packages: the start-up timer, GNU time and the two peers.
BENCH_PACKAGES=(python3-xlib time gpick kcolorchooser)

# debian_mirror [APT_DIR]: prints the Debian mirror this machine's apt already uses: the first
# archive other than the security archive named in APT_DIR (default /etc/apt), in
# sources.list.d/*.sources ("URIs:") or in sources.list and sources.list.d/*.list
# ("deb [OPTIONS] URI SUITE ..."). FARBKREIS_MIRROR overrides it. Fails with a hint when apt
# names none.
debian_mirror() {
  local apt=${1:-/etc/apt}
  if [ -n "${FARBKREIS_MIRROR:-}" ]; then
    echo "${FARBKREIS_MIRROR%/}"
    return 0
  fi
  local uri
  uri=$(
    {
      cat "$apt"/sources.list.d/*.sources 2>/dev/null | sed -n 's/^URIs:[[:space:]]*//p' |
        tr -s ' \t' '\n\n'
      cat "$apt/sources.list" "$apt"/sources.list.d/*.list 2>/dev/null |
        sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\{0,1\}\([^[:space:]]\+\).*/\2/p'
    } | grep -E '^(https?|file):' | grep -v -- '-security' | head -n 1
  )
  if [ -z "$uri" ]; then
    echo "No Debian mirror in the apt sources in $apt; give one with --mirror URL." >&2
    return 1
  fi
  echo "${uri%/}"
}

# scripts/debian-qa on the host: the source package, Debian's builder and QA tools, the roots
# they run in (reprotest and diffoscope run inside a root of their own).
QA_PACKAGES=(git dpkg-dev devscripts sbuild mmdebstrap uidmap debootstrap debian-archive-keyring blhc)
QA_PACKAGES+=(piuparts autopkgtest)
