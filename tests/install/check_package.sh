#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks it.
#
#   check_package.sh STEP BUILD_DIR VERSION
#
# STEP is one of
#   contents  its control fields and files, and what Debian's checker says of it: lintian
#             --pedantic shows no tag at all, so no error or warning, and every information
#             or pedantic tag is overridden in the package with its reason; the changelog
#             carries the package's version. Installs nothing into the system.
#   apt       as root: `apt-get install` of the package puts the program, its manual page and
#             its menu entry in place, and `apt-get purge` then leaves no file behind that
#             was not there before. Skipped (exit code 77) when not root, when farbkreis is
#             installed already, or when the package would bring other packages along.
set -euo pipefail

step=$1 build=$2 version=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/farbkreis-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
fi
deb=$work/farbkreis_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
  ls "$work" >&2
  echo "FAIL: no $deb" >&2
  exit 1
fi

check_contents() {
  field() { dpkg-deb --field "$deb" "$1"; }
  [ "$(field Package)" = farbkreis ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
  [ "$(field Section)" = graphics ] || fail "Section: $(field Section)"
  [[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
  [ -n "$(field Description)" ] || fail "no Description"
  # Libraries from dpkg-shlibdeps, with the X11 platform plugin's package among them, and the
  # font the layout was measured with.
  # The Qt packages are named as this system names them (Debian 13's libqt6core6t64): the
  # ones that hold the Qt libraries here.
  local depends package library qt_packages=()
  depends=$(field Depends)
  for library in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6; do
    package=$(dpkg-query -S "*/$library" 2>/dev/null | sed -n '1s/[:,].*//p')
    [ -n "$package" ] || fail "no installed package holds $library"
    qt_packages+=("$package")
  done
  for package in "${qt_packages[@]}" libc6 fonts-liberation; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
  done

  # The package holds what `cmake --install --prefix /usr` installs, file for file, and the
  # Debian part that only the package has.
  DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
  DESTDIR=$work/root cmake --install "$build" --prefix /usr --component debian >/dev/null
  diff <(cd "$work/root" && find . -type f | sed 's|^\.||' | sort) \
       <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $NF); print $NF }' | sort) ||
    fail "the package's files differ from an install into /usr (< install, > package)"

  dpkg-deb --extract "$deb" "$work/package"
  local doc=$work/package/usr/share/doc/farbkreis
  # Its desktop entry sends the menu to the packaged colour file.
  local path
  path=$(sed -n 's/^Path=//p' "$work/package/usr/share/applications/org.example.farbkreis.desktop")
  [ "$path" = /usr/share/farbkreis ] || fail "the packaged entry has Path=$path"

  # The changelog's latest entry is this very version.
  local changelog_version
  if gzip -dc "$doc/changelog.Debian.gz" >"$work/changelog" 2>/dev/null &&
     changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1); then
    [ "$changelog_version" = "$version" ] ||
      fail "changelog.Debian.gz is for version $changelog_version, the package is $version"
  else
    fail "changelog.Debian.gz cannot be read: $changelog_version"
  fi

  # Every tag lintian shows fails: errors and warnings must go away, information and pedantic
  # tags either go away or are overridden in the package (those lintian shows as O: with the
  # override's reason as N:). An override that no longer matches shows as a tag too.
  local report
  if ! report=$(lintian --pedantic --display-info --display-experimental --show-overrides \
                  --fail-on none --tag-display-limit 0 "$deb" 2>"$work/lintian.err"); then
    cat "$work/lintian.err" >&2
    fail "lintian did not run"
  elif grep -q '^[EWIPX]: ' <<<"$report"; then
    fail "lintian --pedantic:"$'\n'"$report"
  else
    echo "lintian --pedantic: no tag; the overridden ones:"
    grep '^O: ' <<<"$report" | sed 's/^/  /'
  fi
  return 0
}

# Every file and folder where a package installs or dpkg keeps its notes of one.
system_files() {
  find /usr /etc /opt /var/lib/dpkg/info -xdev 2>/dev/null | sort
}

check_apt() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: apt-get install and purge need root"
    exit 77
  fi
  if dpkg-query -W -f='${Status}' farbkreis 2>/dev/null | grep -q 'installed'; then
    echo "SKIP: farbkreis is installed on this machine; the test would remove it"
    exit 77
  fi
  export DEBIAN_FRONTEND=noninteractive
  local apt=(apt-get -y -q --no-install-recommends -o DPkg::Lock::Timeout=300)
  # Only the package itself may come and go, or the purge could not undo the install.
  local others
  others=$("${apt[@]}" --simulate install "$deb" 2>/dev/null |
    sed -n 's/^Inst \([^ ]*\) .*/\1/p' | grep -vx farbkreis || true)
  if [ -n "$others" ]; then
    echo "SKIP: the package would also install: $others (install them first)"
    exit 77
  fi

  system_files >"$work/before.txt"
  if ! "${apt[@]}" install "$deb" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    fail "apt-get install $deb"
    return 0
  fi
  [ -x /usr/bin/farbkreis ] || fail "no /usr/bin/farbkreis after the install"
  [ "$(man -w farbkreis 2>&1)" = /usr/share/man/man1/farbkreis.1.gz ] ||
    fail "man -w farbkreis: $(man -w farbkreis 2>&1)"
  [ -f /usr/share/applications/org.example.farbkreis.desktop ] || fail "no menu entry installed"

  if ! "${apt[@]}" purge farbkreis >>"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    fail "apt-get purge farbkreis"
    return 0
  fi
  system_files >"$work/after.txt"
  diff "$work/before.txt" "$work/after.txt" ||
    fail "the system's files changed across install and purge (< gone, > left behind)"
  return 0
}

case $step in
  contents) check_contents ;;
  apt) check_apt ;;
  *) echo "unknown step '$step'" >&2; exit 2 ;;
esac

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package $(basename "$deb"), $step: all checks passed"
