#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks its control fields and its
# contents. Installs nothing into the system.
#
#   check_package.sh BUILD_DIR VERSION
set -euo pipefail

build=$1 version=$2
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

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = farbkreis ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = graphics ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Description)" ] || fail "no Description"
# Libraries from dpkg-shlibdeps, with the X11 platform plugin's package among them, and the
# font the layout was measured with.
depends=$(field Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 fonts-liberation; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

# The package holds what `cmake --install --prefix /usr` installs, file for file.
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
diff <(cd "$work/root" && find . -type f | sed 's|^\.||' | sort) \
     <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $NF); print $NF }' | sort) ||
  fail "the package's files differ from an install into /usr (< install, > package)"

# Its desktop entry sends the menu to the packaged colour file.
path=$(dpkg-deb --fsys-tarfile "$deb" |
  tar -xO ./usr/share/applications/org.example.farbkreis.desktop | sed -n 's/^Path=//p')
[ "$path" = /usr/share/farbkreis ] || fail "the packaged entry has Path=$path"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package $(basename "$deb"): all checks passed"
