#!/usr/bin/env bash
# Checks that the Debian packaging in debian/ agrees with the project it packages.
#
#   check_debian_source.sh SOURCE_DIR PROJECT_VERSION
#
# The changelog's latest entry packages this very upstream version (its Debian revision and
# any epoch aside), and the copyright file is Debian's machine-readable one with LICENSE's
# holder and very text.
set -euo pipefail

source_dir=$1 project_version=$2
source "$(dirname "$0")/checks.sh"

changelog=$source_dir/debian/changelog
# The first line: "farbkreis (EPOCH:UPSTREAM-REVISION) DISTRIBUTION; urgency=...".
version=$(sed -n '1s/^farbkreis (\([^)]*\)) .*/\1/p' "$changelog")
if [ -z "$version" ]; then
  fail "changelog: the first line names no version of farbkreis: $(head -n 1 "$changelog")"
else
  upstream=${version#*:}
  upstream=${upstream%-*}
  [ "$upstream" = "$project_version" ] ||
    fail "changelog: its latest entry is for $upstream ($version), the project is $project_version"
fi

copyright=$source_dir/debian/copyright
head -n 1 "$copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright: not in the machine-readable format"
grep -qx 'Files: \*' "$copyright" || fail "copyright: no paragraph for all files"
holder=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
grep -qxF "Copyright: $holder" "$copyright" || fail "copyright: not the holder of LICENSE, $holder"
grep -qx 'License: Expat' "$copyright" || fail "copyright: the licence is not Expat"
# The continuation lines after "License:" are the text below LICENSE's copyright line, each
# line indented by one blank and an empty one written " .".
diff <(sed -n '/^License:/,$p' "$copyright" | tail -n +2) \
     <(sed '1,/^Copyright (c)/d' "$source_dir/LICENSE" | sed '/./,$!d' | sed 's/^$/./; s/^/ /') ||
  fail "copyright: the licence text differs from LICENSE (< copyright, > LICENSE)"

finish_checks "debian/ for farbkreis $project_version"
