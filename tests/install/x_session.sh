# Sourced by the install tests: the program's window on the test's private X server.

# The X server is the test's own, started around the whole script by harness/on_xvfb.py
# (see CMakeLists.txt): the one starter every test shares.
need_x_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  echo "no X server: run this step under harness/on_xvfb.py" >&2
  return 1
}

# window_titled PID TITLE: prints the first visible window of process PID whose title is
# exactly TITLE; fails when there is none.
window_titled() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$2" ]; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

# wait_for_main_window PID: sets MAIN_WINDOW to the X id of the program's main window once it
# is visible. Fails at once when the program ends or shows an error box first, and after 20 s.
# Call it in this shell, not in $(...): only here can `wait` read the program's exit code.
wait_for_main_window() {
  local pid=$1 tries=0 id
  while :; do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      echo "the program ended (exit code $?) before its window opened" >&2
      return 1
    fi
    if window_titled "$pid" Fehler >/dev/null; then
      echo "an error box came up instead of the window" >&2
      return 1
    fi
    if id=$(window_titled "$pid" "$CAPTION"); then
      MAIN_WINDOW=$id
      return 0
    fi
    if [ $((tries += 1)) -gt 200 ]; then
      echo "no window captioned '$CAPTION' after 20 s" >&2
      return 1
    fi
    sleep 0.1
  done
}

# close_with_key PID WINDOW: presses E (the exit button's accelerator) in the window and
# waits up to 10 s for the program to end; its exit code becomes this function's.
close_with_key() {
  local pid=$1 window=$2 tries=0
  xdotool windowfocus --sync "$window" key e
  while kill -0 "$pid" 2>/dev/null; do
    if [ $((tries += 1)) -gt 100 ]; then
      echo "the program was still running 10 s after E" >&2
      kill "$pid"
      return 124
    fi
    sleep 0.1
  done
  wait "$pid"
}
