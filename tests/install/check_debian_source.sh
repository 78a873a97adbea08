#!/usr/bin/env bash
# Checks that the Debian packaging in debian/ agrees with the project it packages.
#
#   check_debian_source.sh SOURCE_DIR PROJECT_VERSION RELEASE_DATE
#
# The changelog's latest entry packages this very upstream version (its Debian revision and
# any epoch aside), its first entry for the version is dated the version's release day
# (RELEASE_DATE, YYYY-MM-DD, in UTC), and the copyright file is Debian's machine-readable one
# with LICENSE's holder and very text.
set -euo pipefail

source_dir=$1 project_version=$2 release_date=$3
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

# Each entry as "VERSION|DATE", newest first; the last one of this upstream version is its first.
first_date=$(sed -n 's/^farbkreis (\([^)]*\)) .*/\1/p; s/^ -- .*>  \(.*\)$/|\1/p' "$changelog" |
  paste -d '' - - | while IFS='|' read -r entry date; do
    entry=${entry#*:}
    [ "${entry%-*}" = "$project_version" ] && echo "$date"
  done | tail -n 1)
if [ -z "$first_date" ]; then
  fail "changelog: no dated entry for $project_version"
else
  day=$(date -u -d "$first_date" +%F) || day="unreadable ($first_date)"
  [ "$day" = "$release_date" ] ||
    fail "changelog: the first entry for $project_version is dated $day, the release $release_date"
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
