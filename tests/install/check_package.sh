#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks it.
#
#   check_package.sh STEP BUILD_DIR VERSION
#
# STEP is one of
#   contents      its control fields and files, and what Debian's checker says of it: lintian
#                 --pedantic shows no tag at all, so no error or warning, and every information
#                 or pedantic tag is overridden in the package with its reason; the changelog
#                 carries the package's version. Installs nothing into the system.
#   reproducible  the package made twice from the same build, under umask 002 and 022, in two
#                 time zones, a second apart and without SOURCE_DATE_EPOCH, is the same byte
#                 for byte; the program and an object compiled with debug info from this
#                 build's own command line name neither the source nor the build folder.
#   apt           as root, in a mount namespace whose /usr, /etc, /var and /opt are overlays
#                 over the system's, discarded at the end: `apt-get install` of the package puts
#                 the program, its manual page and its menu entry in place, and `apt-get purge`
#                 then leaves nothing of it: no file or folder it or its maintainer scripts
#                 made, no mention in a cache or database it touched, no entry in dpkg's.
#                 The overlay holds exactly what the package did, whatever other programs do
#                 to the system meanwhile, and the system itself stays as it was. Skipped
#                 (exit code 77) when not root, when no overlay can be mounted, or when the
#                 package would bring other packages along.
#
# Every package here is made under umask 002, so lintian would see folders and files whose
# modes followed the umask.
set -euo pipefail

step=$1 build=$2 version=$3
source "$(dirname "$0")/checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/farbkreis-deb.XXXXXX")
# Inside the namespace $work/overlay holds the overlays' mounts: unmount them first, and never
# let rm cross into another file system.
trap 'umount --recursive --lazy "$work/overlay" 2>/dev/null || true; rm -rf --one-file-system "$work"' EXIT

# make_package FOLDER UMASK TZ: cpack writes the package into FOLDER as a builder with that
# umask and time zone would, with no SOURCE_DATE_EPOCH of its own.
make_package() {
  mkdir -p "$1"
  if ! (umask "$2" && env -u SOURCE_DATE_EPOCH TZ="$3" \
          cpack -G DEB --config "$build/CPackConfig.cmake" -B "$1") >"$1.log" 2>&1; then
    cat "$1.log" >&2
    echo "FAIL: cpack -G DEB" >&2
    exit 1
  fi
  local made=$1/farbkreis_${version}_$(dpkg --print-architecture).deb
  if [ ! -f "$made" ]; then
    ls "$1" >&2
    echo "FAIL: no $made" >&2
    exit 1
  fi
}
if [ "$step" = apt-isolated ]; then
  deb=$4  # made already by the apt step that started this one
else
  make_package "$work/first" 002 UTC
  deb=$work/first/farbkreis_${version}_$(dpkg --print-architecture).deb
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

check_reproducible() {
  # The second builder: another umask and time zone, and a later second on the clock.
  sleep 1
  make_package "$work/second" 022 Pacific/Chatham
  local second=$work/second/$(basename "$deb")
  if cmp "$deb" "$second"; then
    echo "the package made twice is the same byte for byte"
  else
    fail "the two packages differ"
    if command -v diffoscope >/dev/null; then diffoscope "$deb" "$second" | head -n 40 >&2 || true; fi
  fi

  # The program, and one source compiled again as a Debian build would (-O2 -g) with this
  # build's own flags: neither names the folders it was built in.
  local source_dir
  source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
  /usr/bin/python3 - "$build/compile_commands.json" "$work/probe.o" >"$work/probe.sh" <<'PYTHON'
import json, shlex, sys
commands, out = sys.argv[1], sys.argv[2]
entry = next(e for e in json.load(open(commands)) if e["file"].endswith("/color_line.cpp"))
words = shlex.split(entry["command"])
words[words.index("-o") + 1] = out
print("cd " + shlex.quote(entry["directory"]) + " && " + shlex.join(words + ["-O2", "-g"]))
PYTHON
  if ! CCACHE_DISABLE=1 bash "$work/probe.sh" 2>"$work/probe.log"; then
    cat "$work/probe.log" >&2
    fail "compiling color_line.cpp with -g"
    return 0
  fi
  # Into files first: grep -q leaving a pipe early would fail the pipe under pipefail.
  readelf --debug-dump=info "$work/probe.o" >"$work/probe.info"
  grep -q DW_AT_comp_dir "$work/probe.info" || fail "the object compiled with -g holds no debug info"
  local file folder
  for file in "$work/probe.o" "$build/app/farbkreis"; do
    strings -a "$file" >"$work/strings.txt"
    for folder in "$source_dir" "$build"; do
      grep -F "$folder" "$work/strings.txt" >"$work/named.txt" &&
        fail "$(basename "$file") names the folder $folder:"$'\n'"$(head -n 5 "$work/named.txt")"
    done
  done
  return 0
}

check_apt() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: apt-get install and purge need root"
    exit 77
  fi
  export DEBIAN_FRONTEND=noninteractive
  # Only the package itself may come and go, or the purge could not undo the install.
  local others
  others=$(apt-get -y -q --no-install-recommends -o DPkg::Lock::Timeout=300 --simulate \
             install "$deb" 2>/dev/null | sed -n 's/^Inst \([^ ]*\) .*/\1/p' | grep -vx farbkreis || true)
  if [ -n "$others" ]; then
    echo "SKIP: the package would also install: $others (install them first)"
    exit 77
  fi
  # The overlays need a dpkg database underneath that no one is changing: hold the system's
  # dpkg locks, as apt would, while they are in use. Another apt waits for them meanwhile; the
  # apt inside writes its own copies of the lock files and so never waits for us.
  local code=0
  /usr/bin/python3 -c '
import fcntl, subprocess, sys
held = [open(path, "a") for path in ("/var/lib/dpkg/lock-frontend", "/var/lib/dpkg/lock")]
for lock in held:
    fcntl.lockf(lock, fcntl.LOCK_EX)
sys.exit(subprocess.call(sys.argv[1:]))' \
    unshare --mount --propagation private -- bash "$0" apt-isolated "$build" "$version" "$deb" ||
    code=$?
  exit "$code"
}

# The trees a package or its maintainer scripts write to; each becomes an overlay.
isolated_trees=(usr etc var opt)

# isolate_system: mounts an overlay over each tree; what is written there lands in
# $work/overlay/TREE/upper, and $work/overlay/TREE/lower shows the system's own tree.
isolate_system() {
  local scratch=$work/overlay tree
  mkdir "$scratch"
  # The upper folders must lie on a file system that overlayfs takes as one.
  mount -t tmpfs farbkreis-overlay "$scratch" || return 1
  for tree in "${isolated_trees[@]}"; do
    [ -d "/$tree" ] || continue
    mkdir -p "$scratch/$tree/upper" "$scratch/$tree/work" "$scratch/$tree/lower"
    mount --bind "/$tree" "$scratch/$tree/lower" &&
      mount -o remount,bind,ro "$scratch/$tree/lower" &&
      mount -t overlay farbkreis-overlay \
        -o "lowerdir=/$tree,upperdir=$scratch/$tree/upper,workdir=$scratch/$tree/work" "/$tree" ||
      return 1
  done
}

# in_system PATH: PATH exists in the system's own tree, as it was before the overlays, or was
# made inside them before the install (see check_apt_isolated).
in_system() {
  local tree=${1#/}
  tree=${tree%%/*}
  local lower=$work/overlay/$tree/lower${1#/"$tree"}
  [ -e "$lower" ] || [ -L "$lower" ] || grep -Fxq -- "$1" "$work/before-install.txt" 2>/dev/null
}

# Package managers' own records: written by any install and purge, and allowed to name the
# package (they are logs of what happened, not what is installed).
is_package_manager_record() {
  case $1 in
    /var/log/dpkg.log | /var/log/apt/* | /var/lib/dpkg/status-old | /var/lib/dpkg/available* | \
    /var/lib/dpkg/lock* | /var/lib/dpkg/triggers/* | /var/lib/dpkg/updates* | \
    /var/cache/apt/* | /var/lib/apt/* | /var/cache/debconf/*) return 0 ;;
  esac
  return 1
}

check_apt_isolated() {
  if ! isolate_system 2>"$work/mount.log"; then
    cat "$work/mount.log"
    echo "SKIP: no overlay over the system's folders can be mounted here"
    exit 77
  fi
  if dpkg-query -W -f='${Status}' farbkreis 2>/dev/null | grep -q 'installed'; then
    echo "SKIP: farbkreis is installed on this machine; the install would only replace it"
    exit 77
  fi
  # The manual pages' database as the check below leaves it: on a machine where man-db never
  # ran, mandb makes its cache folders first, and those are not the package's.
  mandb --quiet >/dev/null 2>&1 || true
  local tree
  for tree in "${isolated_trees[@]}"; do
    [ -d "$work/overlay/$tree/upper" ] || continue
    find "$work/overlay/$tree/upper" -mindepth 1 -printf "/$tree/%P\n"
  done >"$work/before-install.txt"

  local apt=(apt-get -y -q --no-install-recommends -o DPkg::Lock::Timeout=300)
  if ! "${apt[@]}" install "$deb" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    fail "apt-get install $deb"
    return 0
  fi
  [ -x /usr/bin/farbkreis ] || fail "no /usr/bin/farbkreis after the install"
  [ "$(man -w farbkreis 2>&1)" = /usr/share/man/man1/farbkreis.1.gz ] ||
    fail "man -w farbkreis: $(man -w farbkreis 2>&1)"
  [ -f /usr/share/applications/org.example.farbkreis.desktop ] || fail "no menu entry installed"
  dpkg-query -L farbkreis >"$work/package-files.txt"

  if ! "${apt[@]}" purge farbkreis >>"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    fail "apt-get purge farbkreis"
    return 0
  fi

  dpkg -s farbkreis >/dev/null 2>&1 && fail "dpkg -s still knows farbkreis after the purge"
  # Its files are gone, its folders too unless the system had them before.
  local path
  while read -r path; do
    [ "$path" = /. ] && continue
    [ -e "$path" ] || [ -L "$path" ] || continue
    [ -d "$path" ] && in_system "$path" && continue
    fail "$path, installed by the package, is still there"
  done <"$work/package-files.txt"

  # man-db's trigger adds pages but leaves removed ones to its daily run; run that now, so
  # that an entry still there would be one the package made outside dpkg's knowledge.
  mandb --quiet 2>>"$work/apt.log" || fail "mandb"
  [ -z "$(man -w farbkreis 2>/dev/null)" ] || fail "man -w still finds farbkreis"

  # What the overlays hold now is what install and purge changed together.
  local entry relative
  for tree in "${isolated_trees[@]}"; do
    [ -d "$work/overlay/$tree/upper" ] || continue
    while IFS= read -r -d '' entry; do
      relative=${entry#"$work/overlay/$tree/upper"}
      path=/$tree$relative
      is_package_manager_record "$path" && continue
      if in_system "$path"; then
        # Changed, not new: a cache or database the package touched must not name it. The
        # manual pages' database keeps deleted records' bytes in its free space: ask it for
        # the records it holds.
        case $path in
          /var/cache/man/*index.db) accessdb "$entry" >"$work/records.txt" 2>&1 ;;
          *) [ -f "$entry" ] && cp "$entry" "$work/records.txt" || continue ;;
        esac
        grep -aqi farbkreis "$work/records.txt" && fail "$path still names farbkreis"
      elif [ -c "$entry" ]; then
        fail "$path, a file of the system, was removed"
      else
        fail "$path was left behind"
      fi
    done < <(find "$work/overlay/$tree/upper" -mindepth 1 -print0)
  done
  return 0
}

case $step in
  contents) check_contents ;;
  reproducible) check_reproducible ;;
  apt) check_apt ;;
  apt-isolated) check_apt_isolated ;;
  *) echo "unknown step '$step'" >&2; exit 2 ;;
esac

finish_checks "package $(basename "$deb"), $step"
