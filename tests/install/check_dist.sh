#!/usr/bin/env bash
# The release tarball (scripts/dist) of the checkout's commit: its name, its folder, what it
# holds and leaves out, and the same bytes when made again from a clone in another folder,
# under another umask, time zone and git configuration. Skipped (exit code 77) outside a git
# checkout, as in the unpacked tarball itself.
#
#   check_dist.sh SOURCE_DIR VERSION
set -euo pipefail

source_dir=$1 version=$2
source "$(dirname "$0")/checks.sh"
if ! git -C "$source_dir" rev-parse --verify --quiet HEAD >/dev/null 2>&1; then
  echo "SKIP: $source_dir is no git checkout"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/farbkreis-dist.XXXXXX")
trap 'rm -rf "$work"' EXIT

name=farbkreis-$version.tar.gz
if ! (cd "$work" && "$source_dir/scripts/dist" first) >"$work/first.log" 2>&1; then
  cat "$work/first.log" >&2
  fail "scripts/dist"
  finish_checks "release tarball"
fi
tarball=$work/first/$name
[ -f "$tarball" ] || fail "no $name"
grep -qx "[0-9a-f]\{64\}  $name" "$work/first.log" || fail "no SHA-256 printed: $(cat "$work/first.log")"

tar -tzf "$tarball" >"$work/list"
grep -v "^farbkreis-$version/" "$work/list" && fail "files outside the folder farbkreis-$version/"
for path in CMakeLists.txt LICENSE README.md scripts/test data/ColorNames.txt tests/CMakeLists.txt; do
  grep -qx "farbkreis-$version/$path" "$work/list" || fail "$path is not in it"
done
grep -E "^farbkreis-$version/(debian|\.ci|\.git)(/|$)" "$work/list" &&
  fail "it holds the packaging, CI's or git's files"
# The commit's files, exactly those not marked export-ignore.
diff <(git -C "$source_dir" ls-files --with-tree=HEAD | grep -vE '^(debian/|\.ci/|\.gitattributes$)' | sort) \
     <(grep -v '/$' "$work/list" | sed "s|^farbkreis-$version/||" | sort) ||
  fail "its files differ from the commit's (< commit, > tarball)"

# Again from a clone elsewhere, by a user with other settings.
git clone -q --no-hardlinks "$source_dir" "$work/elsewhere/clone" 2>"$work/clone.log" ||
  fail "git clone: $(cat "$work/clone.log")"
git -C "$work/elsewhere/clone" checkout -q "$(git -C "$source_dir" rev-parse HEAD)"
git -C "$work/elsewhere/clone" config tar.umask user
git -C "$work/elsewhere/clone" config core.autocrlf true
if (cd "$work/elsewhere/clone" && umask 077 && TZ=Pacific/Chatham LC_ALL=C.UTF-8 \
      scripts/dist "$work/second") >"$work/second.log" 2>&1; then
  cmp "$tarball" "$work/second/$name" || fail "the tarball made again differs"
else
  cat "$work/second.log" >&2
  fail "scripts/dist in the clone"
fi

finish_checks "release tarball $name"
