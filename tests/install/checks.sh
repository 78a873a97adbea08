# Sourced by the install tests: a failed check is counted and named, and the script's verdict
# comes at its end.

failures=0
# fail MESSAGE...: one check failed; the script goes on to the next.
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The program's own facts: its caption, its desktop name (APP_ID), the sizes of its icons ...
source "$(dirname "${BASH_SOURCE[0]}")/../support/program_facts.sh"
app_id=$APP_ID
read -r -a icon_sizes <<<"$ICON_SIZES"

# installed_files: the files an install puts under its prefix, one a line, relative to it; the
# licence aside, which a plain install keeps as LICENSE and a distribution's package in its own
# copyright file.
installed_files() {
  printf '%s\n' bin/farbkreis share/farbkreis/ColorNames.txt share/applications/$app_id.desktop \
    share/metainfo/$app_id.metainfo.xml share/man/man1/farbkreis.1.gz
  local size
  for size in "${icon_sizes[@]}"; do
    echo "share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  done
}

# finish_checks WHAT: exits with 1 when a check failed, else says that WHAT passed.
finish_checks() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "$1: all checks passed"
}
