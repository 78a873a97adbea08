#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a Linux desktop needs of it.
#
#   check_install.sh STEP BUILD_DIR SOURCE_DIR PREFIX
#
# STEP is one of
#   files     exactly the expected files land under PREFIX, and the desktop entry, the icons
#             and the AppStream metadata agree with each other and with the prefix;
#   validate  desktop-file-validate and appstreamcli accept the entry and the metadata
#             without a single remark, and the manual page renders without a warning;
#   launch    the program started as a menu would start it (the entry's Exec in the entry's
#             Path) opens its window with the named colours of the installed colour file on
#             the chart, and E ends it with exit code 0;
#   wayland   the same program on a Wayland compositor: it opens its window under the
#             entry's name, draws the named colours, stays up, and ends on SIGTERM;
#   lookup    the installed program started in an empty folder opens with the installed
#             colours and no box, also once the whole tree is moved elsewhere; a ColorNames.txt
#             in the working folder wins over them; the build folder's program in an empty
#             folder still shows the missing-file box.
set -euo pipefail

step=$1 build=$2 source=$3 prefix=$4
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
source "$here/x_session.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/farbkreis-install.XXXXXX")
cleanup() {
  # A program that has ended already must not stop the clean-up.
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

root=$work/root
if ! DESTDIR=$root cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi
installed=$root$prefix
desktop=$installed/share/applications/$app_id.desktop
metainfo=$installed/share/metainfo/$app_id.metainfo.xml

# desktop_key KEY: the untranslated value of KEY in the [Desktop Entry] group.
desktop_key() {
  sed -n '/^\[Desktop Entry\]$/,/^\[/{s/^'"$1"'=//p}' "$desktop" | head -n 1
}

check_files() {
  # Nothing missing and nothing extra (a stray test program or build file would show here).
  diff <({ installed_files; echo share/doc/farbkreis/LICENSE; } | sort) \
       <(cd "$installed" && find . -type f -o -type l | sed 's|^\./||' | sort) ||
    fail "the installed files differ from the expected ones (< expected, > installed)"
  [ -x "$installed/bin/farbkreis" ] || fail "bin/farbkreis is not executable"
  cmp -s "$source/data/ColorNames.txt" "$installed/share/farbkreis/ColorNames.txt" ||
    fail "the installed ColorNames.txt is not the shipped one"
  cmp -s "$source/LICENSE" "$installed/share/doc/farbkreis/LICENSE" ||
    fail "the installed LICENSE is not the project's"

  for size in "${icon_sizes[@]}"; do
    local png=$installed/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || continue
    # %A: whether the picture has an alpha channel; the mark lies on a transparent ground.
    local got
    got=$(identify -format '%m %wx%h %A' "$png")
    case $got in
      "PNG ${size}x${size} Blend" | "PNG ${size}x${size} True") ;;
      *) fail "$png: '$got', expected a ${size}x${size} PNG with alpha" ;;
    esac
    # A corner is outside the ring, the ring itself is opaque colour.
    [ "$(convert "$png" -format '%[fx:p{0,0}.a]' info:)" = 0 ] ||
      fail "$png: the corner is not transparent"
  done

  # The entry must lead the menu to this very installation.
  [ "$(desktop_key Path)" = "$prefix/share/farbkreis" ] ||
    fail "Path='$(desktop_key Path)', expected '$prefix/share/farbkreis'"
  [ "$(desktop_key Exec)" = farbkreis ] || fail "Exec='$(desktop_key Exec)', expected 'farbkreis'"
  [ "$(desktop_key Icon)" = "$app_id" ] || fail "Icon='$(desktop_key Icon)', expected '$app_id'"
  [ "$(desktop_key Name)" = Farbkreis ] || fail "Name='$(desktop_key Name)'"
  grep -q '^GenericName\[de\]=' "$desktop" || fail "no German GenericName"
  grep -q '^Comment\[de\]=' "$desktop" || fail "no German Comment"
  # The metadata names the same program, entry and binary.
  grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo: id is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "metainfo: the launchable is not $app_id.desktop"
  grep -q '<binary>farbkreis</binary>' "$metainfo" || fail "metainfo: does not provide the binary"
  grep -q '<release version="[0-9][^"]*" date="[0-9-]*"' "$metainfo" || fail "metainfo: no release"
  grep -q '@[A-Z_]*@' "$desktop" "$metainfo" && fail "an @VARIABLE@ was left unconfigured"
  return 0
}

check_validate() {
  local out
  if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
    fail "desktop-file-validate:"$'\n'"$out"
  fi
  # Infos count as well: the metadata should be clean, not merely valid. The one exception:
  # the project has no homepage yet, and AppStream 1.0 warns of that (0.16 does not).
  local status=0 tags no_homepage="W: $app_id:~: url-homepage-missing"
  out=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || status=$?
  tags=$(grep '^[IWEP]:' <<<"$out" | grep -vxF "$no_homepage" || true)
  if [ -n "$tags" ] || { [ "$status" -ne 0 ] && ! grep -qxF "$no_homepage" <<<"$out"; }; then
    fail "appstreamcli validate:"$'\n'"$out"
  fi
  # Software centres show the summary in a narrow line.
  local summary
  summary=$(sed -n 's|^ *<summary>\(.*\)</summary>$|\1|p' "$metainfo")
  [ -n "$summary" ] && [ "${#summary}" -le 35 ] ||
    fail "metainfo: the summary '$summary' is empty or longer than 35 characters"
  grep -q '<lang>de</lang>' "$metainfo" || fail "metainfo: German is not declared"

  check_manual_page
  return 0
}

# The page renders without a single warning of groff's or man's, and man shows its sections.
check_manual_page() {
  local page=$installed/share/man/man1/farbkreis.1.gz out
  if ! gzip -dc "$page" >"$work/farbkreis.1" 2>/dev/null; then
    fail "$page is not a gzip file"
    return
  fi
  out=$(groff -man -ww -z "$work/farbkreis.1" 2>&1) || fail "groff -man failed"
  [ -z "$out" ] || fail "groff -man -ww:"$'\n'"$out"
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    fail "man --warnings failed"
  [ -z "$out" ] || fail "man --warnings:"$'\n'"$out"
  local text section
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  for section in NAME SYNOPSIS DESCRIPTION KEYS "THE COLOUR LIST" DIAGNOSTICS "EXIT STATUS" \
                 FILES "SEE ALSO"; do
    grep -qx "$section" <<<"$text" || fail "man -l shows no section $section"
  done
}

# check_named_colours_shown PICTURE COLOR_FILE: every colourful (not grey) colour of the
# file appears in the picture with its exact value.
# missing_named_colours PICTURE COLOR_FILE: prints the colourful colours of COLOR_FILE that
# PICTURE does not show, one a line; leaves them all in $work/named.txt.
missing_named_colours() {
  sed -n 's/.*rgb( *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)).*/\1 \2 \3/p' "$2" |
    while read -r r g b; do
      [ "$r" = "$g" ] && [ "$g" = "$b" ] || printf '#%02X%02X%02X\n' "$r" "$g" "$b"
    done | sort -u >"$work/named.txt"
  convert "$1" -format %c histogram:info:- | grep -o '#[0-9A-F]\{6\}' | sort -u >"$work/shown.txt"
  comm -23 "$work/named.txt" "$work/shown.txt"
}

check_named_colours_shown() {
  local named missing
  missing=$(missing_named_colours "$1" "$2")
  named=$(wc -l <"$work/named.txt")
  [ "$named" -ge 100 ] || fail "only $named colourful colours in $2"
  [ -z "$missing" ] || fail "named colours missing from the picture:"$'\n'"$missing"
  echo "the picture shows all $named colourful named colours"
}

check_launch() {
  local exec path startup_class
  exec=$(desktop_key Exec)
  path=$(desktop_key Path)
  startup_class=$(desktop_key StartupWMClass)
  case $exec in
    *%*) fail "Exec has field codes ('$exec'); the program takes no arguments"; return ;;
  esac
  # A menu finds Exec's program on PATH: here that is the DESTDIR's bin folder.
  local program=$installed/bin/${exec%% *}
  [ -x "$program" ] || { fail "Exec's program $program is not there"; return; }
  [ -d "$root$path" ] || { fail "Path's folder $root$path is not there"; return; }

  need_x_display || exit 1
  (cd "$root$path" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program") \
    >"$work/program.log" 2>&1 &
  APP_PID=$!
  if ! wait_for_main_window "$APP_PID"; then
    cat "$work/program.log" >&2
    fail "the window did not open"
    return
  fi

  local geometry
  geometry=$(xwininfo -id "$MAIN_WINDOW" | sed -n 's/^ *Width: //p; s/^ *Height: //p' | paste -sd x)
  [ "$geometry" = "${CLIENT_SIZE/ /x}" ] ||
    fail "window client area $geometry, expected ${CLIENT_SIZE/ /x}"
  # Docks match running windows to the entry by StartupWMClass.
  local wm_class
  wm_class=$(xprop -id "$MAIN_WINDOW" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"$/\2/p')
  [ "$wm_class" = "$startup_class" ] ||
    fail "WM_CLASS class '$wm_class', the entry's StartupWMClass '$startup_class'"

  check_chart_and_close "$root$path/ColorNames.txt"
  if [ -s "$work/program.log" ]; then
    echo "program output:" >&2
    cat "$work/program.log" >&2
  fi
  return 0
}

check_wayland() {
  local path program
  path=$(desktop_key Path)
  program=$installed/bin/$(desktop_key Exec)
  # The compositor is the test's own, started around the whole script by
  # harness/on_weston.py (see CMakeLists.txt).
  if [ -z "${WAYLAND_DISPLAY:-}" ] || [ -z "${WESTON_OUTPUT:-}" ]; then
    echo "no compositor: run this step under harness/on_weston.py" >&2
    exit 1
  fi
  # WAYLAND_DEBUG logs the client's requests: the window's title, app id and buffers.
  (cd "$root$path" && exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program") \
    >"$work/program.log" 2>&1 &
  APP_PID=$!

  # An object is logged as interface@id or, by newer libwayland, interface#id.
  local id='[@#][0-9]*' tries=0
  until grep -q "wl_surface$id\\.attach(wl_buffer" "$work/program.log"; do
    if ! kill -0 "$APP_PID" 2>/dev/null || [ $((tries += 1)) -gt 200 ]; then
      tail -n 30 "$work/program.log" >&2
      fail "the program drew no window on Wayland"
      return
    fi
    sleep 0.1
  done
  # The compositor matches the window to the desktop entry by its app id.
  grep -q "xdg_toplevel$id\\.set_app_id(\"$app_id\")" "$work/program.log" ||
    fail "the window's app id is not $app_id"
  grep -qF ".set_title(\"$CAPTION\")" "$work/program.log" ||
    fail "the window's title is not the program's caption"

  # The compositor shows the chart once it has composed the window's first frames: take
  # pictures of its output until one shows every named colour, for at most about 30 s, and
  # judge the last. Weston draws the pointer into its output: it goes to the output's last
  # pixel, where it hides nothing.
  local picture=$work/output.png width=${WESTON_OUTPUT%x*} height=${WESTON_OUTPUT#*x}
  xdotool mousemove $((width - 1)) $((height - 1))
  tries=0
  while :; do
    import -window root -crop "$WESTON_OUTPUT+0+0" "$picture"
    [ -z "$(missing_named_colours "$picture" "$root$path/ColorNames.txt")" ] && break
    [ $((tries += 1)) -gt 60 ] && break
    sleep 0.5
  done
  check_named_colours_shown "$picture" "$root$path/ColorNames.txt"
  # Still up with its chart shown.
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended by itself on Wayland"

  # The session ending: SIGTERM closes the window as its close button would.
  local code=0
  kill -TERM "$APP_PID"
  tries=0
  while kill -0 "$APP_PID" 2>/dev/null && [ $((tries += 1)) -le 100 ]; do sleep 0.1; done
  wait "$APP_PID" || code=$?
  APP_PID=
  case $code in
    0) echo "ended with exit code 0 after SIGTERM" ;;
    *) fail "exit code $code after SIGTERM" ;;
  esac
  return 0
}

# start_in_folder FOLDER PROGRAM: starts PROGRAM on the X server with FOLDER as its working
# folder; APP_PID is its process.
start_in_folder() {
  (cd "$1" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$2") >"$work/program.log" 2>&1 &
  APP_PID=$!
}

# stop_program: ends a program that a failed check left with a box or a window open.
stop_program() {
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=
}

# expect_colours_from PROGRAM COLOR_FILE: PROGRAM, started in an empty folder, opens its window
# without a box, shows every colourful colour of COLOR_FILE on the chart and ends on E with 0.
expect_colours_from() {
  local folder
  folder=$(mktemp -d "$work/empty.XXXXXX")
  start_in_folder "$folder" "$1"
  if ! wait_for_main_window "$APP_PID"; then
    cat "$work/program.log" >&2
    fail "$1 in an empty folder: no window"
    stop_program
    return
  fi
  check_chart_and_close "$2"
}

# check_chart_and_close COLOR_FILE: every colourful colour of COLOR_FILE shows on the main
# window's chart (1, 24; 674 x 674) with its exact value (the greys go to the grey line), and E
# ends the program with exit code 0.
check_chart_and_close() {
  import -window "$MAIN_WINDOW" "$work/window.png"
  convert "$work/window.png" -crop 674x674+1+24 +repage "$work/chart.png"
  check_named_colours_shown "$work/chart.png" "$1"
  local code=0
  close_with_key "$APP_PID" "$MAIN_WINDOW" || code=$?
  APP_PID=
  [ "$code" = 0 ] || fail "exit code $code after E"
}

check_lookup() {
  need_x_display || exit 1
  local list=$installed/share/farbkreis/ColorNames.txt

  echo "installed program, empty folder:"
  expect_colours_from "$installed/bin/farbkreis" "$list"

  echo "installed program, its own list in the working folder:"
  local folder=$work/own-list
  mkdir "$folder"
  printf ' probe rgb(17, 34, 51)\n' >"$folder/ColorNames.txt"
  start_in_folder "$folder" "$installed/bin/farbkreis"
  if wait_for_main_window "$APP_PID"; then
    import -window "$MAIN_WINDOW" "$work/window.png"
    convert "$work/window.png" -crop 674x674+1+24 +repage "$work/chart.png"
    convert "$work/chart.png" -format %c histogram:info:- | grep -o '#[0-9A-F]\{6\}' |
      sort -u >"$work/shown.txt"
    grep -qx '#112233' "$work/shown.txt" || fail "the working folder's colour is not on the chart"
    # cornflowerblue, one of the installed list's colours, is not.
    grep -qx '#6495ED' "$work/shown.txt" && fail "the installed list was read, not the working folder's"
    close_with_key "$APP_PID" "$MAIN_WINDOW" || fail "exit code $? after E"
  else
    fail "installed program with its own list: no window"
  fi
  stop_program

  echo "the whole tree moved elsewhere:"
  local moved=$work/moved
  mv "$root" "$moved"
  expect_colours_from "$moved$prefix/bin/farbkreis" "$moved$prefix/share/farbkreis/ColorNames.txt"

  echo "the build folder's program, empty folder:"
  folder=$(mktemp -d "$work/empty.XXXXXX")
  start_in_folder "$folder" "$build/app/farbkreis"
  local tries=0
  until window_titled "$APP_PID" Fehler >/dev/null; do
    if window_titled "$APP_PID" "$CAPTION" >/dev/null ||
       ! kill -0 "$APP_PID" 2>/dev/null || [ $((tries += 1)) -gt 200 ]; then
      fail "the build folder's program showed no missing-file box"
      break
    fi
    sleep 0.1
  done
  stop_program
  return 0
}

case $step in
  files) check_files ;;
  validate) check_validate ;;
  launch) check_launch ;;
  wayland) check_wayland ;;
  lookup) check_lookup ;;
  *) echo "unknown step '$step'" >&2; exit 2 ;;
esac

finish_checks "$step"
