#!/usr/bin/env bash
# debian_mirror (scripts/packages.sh) finds the Debian archive in apt sources of each form
# and passes over the security archive, whichever comes first.
#   debian_mirror_test.sh SOURCE_DIR
set -uo pipefail
source "$1/scripts/packages.sh"
unset FARBKREIS_MIRROR
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

# check NAME EXPECTED FILE CONTENT [FILE CONTENT...]: EXPECTED is the URL, or "fails".
check() {
  local name=$1 expected=$2
  shift 2
  rm -rf "$dir/apt"
  mkdir -p "$dir/apt/sources.list.d"
  while [ $# -gt 0 ]; do
    printf '%b' "$2" >"$dir/apt/$1"
    shift 2
  done
  local got
  got=$(debian_mirror "$dir/apt" 2>/dev/null) || got=fails
  if [ "$got" != "$expected" ]; then
    echo "FAIL $name: expected '$expected', got '$got'"
    failed=1
  fi
}

check "deb822, security first" http://mirror.example/debian \
  sources.list.d/debian.sources \
  'Types: deb\nURIs: http://mirror.example/debian-security/\nSuites: trixie-security\n\nTypes: deb\n# a comment\nURIs: http://mirror.example/debian/\nSuites: trixie\n'
check "deb822, two URIs on one line" https://a.example/debian \
  sources.list.d/debian.sources 'Types: deb\nURIs:  https://a.example/debian  http://b.example/debian\n'
check "one-line form with options" http://mirror.example/debian \
  sources.list '# deb http://old.example/debian bookworm main\ndeb [arch=amd64 signed-by=/k.gpg] http://mirror.example/debian bookworm main\n'
check "one-line form in sources.list.d" file:/srv/debian \
  sources.list.d/local.list 'deb-src http://src.example/debian bookworm main\ndeb file:/srv/debian bookworm main\n'
check "only the security archive" fails \
  sources.list 'deb http://mirror.example/debian-security bookworm-security main\n'
check "no sources at all" fails
FARBKREIS_MIRROR=http://override.example/debian/ check "FARBKREIS_MIRROR wins" \
  http://override.example/debian sources.list 'deb http://mirror.example/debian bookworm main\n'

exit "$failed"
