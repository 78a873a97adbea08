# Sourced by the install tests: a private X server and the program's window on it.

# start_xvfb WORKDIR: starts Xvfb on a display it picks itself (so that parallel tests never
# collide) and exports DISPLAY. XVFB_PID is set for stop_xvfb.
start_xvfb() {
  local workdir=$1 number_file="$1/display-number"
  : >"$number_file"
  # -noreset: without it the server drops its state whenever the last client leaves.
  Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset 9>"$number_file" \
    2>"$workdir/xvfb.log" &
  XVFB_PID=$!
  local tries=0
  until grep -q '^[0-9][0-9]*$' "$number_file"; do
    if ! kill -0 "$XVFB_PID" 2>/dev/null || [ $((tries += 1)) -gt 100 ]; then
      echo "Xvfb did not start:" >&2
      cat "$workdir/xvfb.log" >&2
      return 1
    fi
    sleep 0.1
  done
  export DISPLAY=":$(cat "$number_file")"
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
  return 0
}

# wait_for_main_window PID: sets MAIN_WINDOW to the X id of the program's main window once it
# is visible. Fails at once when the program ends or shows an error box first, and after 20 s.
# Call it in this shell, not in $(...): only here can `wait` read the program's exit code.
MAIN_CAPTION='^ Farbkreis, Netscape-Farben'
wait_for_main_window() {
  local pid=$1 tries=0 id
  while :; do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      echo "the program ended (exit code $?) before its window opened" >&2
      return 1
    fi
    if xdotool search --onlyvisible --name '^Fehler$' >/dev/null 2>&1; then
      echo "an error box came up instead of the window" >&2
      return 1
    fi
    id=$(xdotool search --onlyvisible --name "$MAIN_CAPTION" 2>/dev/null | head -n 1) || true
    if [ -n "$id" ]; then
      MAIN_WINDOW=$id
      return 0
    fi
    if [ $((tries += 1)) -gt 200 ]; then
      echo "no window captioned '$MAIN_CAPTION' after 20 s" >&2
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
