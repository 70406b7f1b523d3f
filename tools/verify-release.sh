#!/usr/bin/env bash
# Checks that the release tools/release.sh built is reproducible: builds it a second time, from a
# copy of the sources (tracked and new files, as the working tree has them) in a temporary
# folder, later, under another time zone and umask, and compares every file: the four DLLs,
# their debug files, the ZIP and its checksum; and that a release once more there leaves out/
# untouched. Run it after tools/release.sh, with the same CMake arguments:
#
#   bash tools/verify-release.sh [CMAKE-ARGUMENTS...]
#
# It prints one line a file compared and, on a failure, a last line saying what differed.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  if ! SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) || [ -z "$SOURCE_DATE_EPOCH" ]; then
    echo "verify-release.sh: SOURCE_DATE_EPOCH is not set and there is no commit to take it from" >&2
    exit 1
  fi
fi
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/native/CMakeCache.txt 2>/dev/null) || true
name="Pelmora-$version-windows"
if [ -z "$version" ] || [ ! -f "out/$name.zip" ]; then
  echo "verify-release.sh: no release to check: tools/release.sh builds it first" >&2
  exit 1
fi

# The second build: in another folder, another time zone (a POSIX rule, which needs no time zone
# data) and umask.
started=$(date +%s)
work=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-verify.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/source"
git ls-files -z --cached --others --exclude-standard |
  tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$work/source"
if [ "$(umask)" = 0022 ]; then other_umask=0077; else other_umask=0022; fi
echo "verify: building the release again in $work/source (TZ=PMT-13:45, umask $other_umask)"
(
  cd "$work/source"
  umask "$other_umask"
  TZ=PMT-13:45 bash tools/release.sh --release-only "$@"
) >"$work/build.log" 2>&1 || {
  cat "$work/build.log"
  echo "verify: the second build failed" >&2
  exit 1
}

# A release of the same sources once more must leave out/ as it was, times included.
times_in_copy() {
  (cd "$work/source" && stat --format=%y "out/$name.zip" "out/$name.zip.sha256")
}
written=$(times_in_copy)
(cd "$work/source" && TZ=PMT-13:45 bash tools/release.sh --release-only "$@") \
  >"$work/again.log" 2>&1 || {
  cat "$work/again.log"
  echo "verify: the release of the same sources once more failed" >&2
  exit 1
}
if [ "$(times_in_copy)" != "$written" ]; then
  echo "verify: a release of the same sources wrote out/'s ZIP or checksum again" >&2
  exit 1
fi
echo "verify: a release of the same sources once more leaves out/ as it was"

files=("out/$name.zip" "out/$name.zip.sha256")
for tree in build/win32 build/win64; do
  for dll in PelmoraEnglish.dll PelmoraJapanese.dll; do
    files+=("$tree/bin/$dll" "$tree/bin/$dll.debug")
  done
done
differing=0
for file in "${files[@]}"; do
  if cmp -s "$file" "$work/source/$file"; then
    echo "verify: identical  $file"
  else
    echo "verify: DIFFERENT  $file"
    differing=$((differing + 1))
  fi
done
echo "verify: the second build took $(($(date +%s) - started)) s"
if [ $differing -ne 0 ]; then
  echo "verify: $differing of ${#files[@]} files differ between the two builds" >&2
  exit 1
fi
echo "verify: all ${#files[@]} files identical"
