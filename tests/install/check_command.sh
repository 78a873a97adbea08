#!/usr/bin/env bash
# The program as a command in a terminal: --help and --version answer without a display,
# a missing display ends it with one line and exit code 1, other arguments are ignored and
# Qt's own options still work.
#
#   check_command.sh PROGRAM SOURCE_DIR VERSION
set -euo pipefail

program=$1 source=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/checks.sh"
source "$here/x_session.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/farbkreis-command.XXXXXX")
cleanup() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A runtime folder of our own: no compositor of the machine's can answer in it.
runtime=$work/runtime
mkdir -m 700 "$runtime"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM
            XDG_RUNTIME_DIR="$runtime")
no_display_line='^farbkreis: needs a graphical display, .*$'

# Each row: name | extra environment (space-separated) | arguments | exit code |
# patterns that lines of standard output must match, separated by ';' (none: no output) |
# the pattern of standard error's one line (none: no output).
cases=(
  "help||--help|0|^Usage: farbkreis ;ColorNames\.txt;^  F  ;^  N  ;^  S  ;^  E  ;^Exit status: 0|"
  "version||--version|0|^farbkreis ${version//./\\.}$|"
  "help before other arguments||--bogus --help --version|0|^Usage: farbkreis |"
  "no display at all||--bogus|1||$no_display_line"
  "X server that is not there|DISPLAY=$work/no-server:0 QT_QPA_PLATFORM=xcb||1||$no_display_line"
  "Wayland compositor that is not there|WAYLAND_DISPLAY=no-compositor QT_QPA_PLATFORM=wayland||1||$no_display_line"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name extra args want_code want_out want_err <<<"$row"
  code=0
  # shellcheck disable=SC2086  # the row's words are separate arguments
  (cd "$work" && exec "${no_display[@]}" $extra "$program" $args) >"$work/out" 2>"$work/err" ||
    code=$?
  [ "$code" = "$want_code" ] || fail "$name: exit code $code, expected $want_code"
  if [ -z "$want_out" ]; then
    [ ! -s "$work/out" ] || fail "$name: standard output not empty: $(cat "$work/out")"
  else
    IFS=';' read -ra patterns <<<"$want_out"
    for pattern in "${patterns[@]}"; do
      grep -qE -- "$pattern" "$work/out" || fail "$name: no line of standard output matches '$pattern'"
    done
  fi
  if [ -z "$want_err" ]; then
    [ ! -s "$work/err" ] || fail "$name: standard error not empty: $(cat "$work/err")"
  elif [ "$(wc -l <"$work/err")" != 1 ] || ! grep -qxE -- "$want_err" "$work/err"; then
    fail "$name: standard error is not one line matching '$want_err': $(cat "$work/err")"
  fi
  echo "$name: exit code $code"
done

# Qt's own option: the offscreen platform needs no display, so the program starts and waits for
# events until SIGTERM ends it with 0; the missing-display exit would end it first. It waits once
# the offscreen platform is loaded and its main thread sleeps in poll, Qt's event loop. Also where
# the desktop names a platform theme that would need a display of its own (GTK 3's).
for theme in "" gtk3; do
  name="-platform offscreen${theme:+ with QT_QPA_PLATFORMTHEME=$theme}"
  (cd "$source/data" && exec "${no_display[@]}" ${theme:+QT_QPA_PLATFORMTHEME=$theme} \
     "$program" -platform offscreen) >"$work/out" 2>"$work/err" &
  APP_PID=$!
  waiting=0
  deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$APP_PID" 2>/dev/null || break
    if grep -q 'libqoffscreen\.so' "/proc/$APP_PID/maps" 2>/dev/null &&
      grep -q 'poll' "/proc/$APP_PID/wchan" 2>/dev/null; then
      waiting=1
      break
    fi
    sleep 0.1
  done
  if [ "$waiting" = 1 ]; then
    kill -TERM "$APP_PID"
    code=0
    wait "$APP_PID" || code=$?
    [ "$code" = 0 ] || fail "$name: exit code $code after SIGTERM"
    echo "$name: waited for events until SIGTERM"
  elif kill -0 "$APP_PID" 2>/dev/null; then
    { kill -KILL "$APP_PID" && wait "$APP_PID"; } 2>/dev/null || true
    fail "$name: not waiting for events after 60 s"
  else
    code=0
    wait "$APP_PID" || code=$?
    fail "$name: ended by itself with exit code $code: $(cat "$work/err")"
  fi
  APP_PID=
done

# An argument the program does not know is ignored: the window opens on a real X server.
need_x_display || exit 1
(cd "$source/data" && exec env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
   "$program" --bogus) >"$work/program.log" 2>&1 &
APP_PID=$!
if wait_for_main_window "$APP_PID"; then
  code=0
  close_with_key "$APP_PID" "$MAIN_WINDOW" || code=$?
  [ "$code" = 0 ] || fail "--bogus: exit code $code after E"
  echo "--bogus: the window opened and E closed it"
else
  cat "$work/program.log" >&2
  fail "--bogus: the window did not open"
fi
APP_PID=

finish_checks "command line"
