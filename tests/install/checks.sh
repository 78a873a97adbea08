# Sourced by the install tests: a failed check is counted and named, and the script's verdict
# comes at its end.

failures=0
# fail MESSAGE...: one check failed; the script goes on to the next.
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# finish_checks WHAT: exits with 1 when a check failed, else says that WHAT passed.
finish_checks() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "$1: all checks passed"
}
