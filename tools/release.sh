#!/usr/bin/env bash
# Builds the release: both editions' DLLs for 32-bit (build/win32) and 64-bit (build/win64)
# Windows and the release's texts (build/native), installed into a staging folder and packed as
# out/Pelmora-<version>-windows.zip with its SHA-256 checksum beside it in
# out/Pelmora-<version>-windows.zip.sha256 (the format sha256sum -c reads). The ZIP unpacks into
# one folder:
#
#   Pelmora-<version>/Win32/PelmoraEnglish.dll  Pelmora-<version>/Win32/PelmoraJapanese.dll
#   Pelmora-<version>/x64/PelmoraEnglish.dll    Pelmora-<version>/x64/PelmoraJapanese.dll
#   Pelmora-<version>/README-en.txt  Pelmora-<version>/README-ja.txt  Pelmora-<version>/LICENSE
#
#   bash tools/release.sh [--verify] [--release-only] [CMAKE-ARGUMENTS...]
#
# The same commit gives the same bytes in every build: every time stamp in the DLLs, their debug
# files and the ZIP is SOURCE_DATE_EPOCH, by default the last commit's time. The ZIP and its
# checksum in out/ are replaced only when they change.
# --verify builds the release a second time, from a copy of the sources in a temporary folder,
# later, under another time zone and umask, and compares every file: the four DLLs, their debug
# files, the ZIP and its checksum; and that a release once more there leaves out/ untouched.
# --release-only builds only what the release holds, not the tests. Extra arguments go to the
# CMake configurations.
set -euo pipefail
cd "$(dirname "$0")/.."

verify=0
build_options=()
while [ $# -gt 0 ]; do
  case "$1" in
    --verify) verify=1 ;;
    --release-only) build_options=(--release) ;;
    *) break ;;
  esac
  shift
done

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  if ! SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) || [ -z "$SOURCE_DATE_EPOCH" ]; then
    echo "release.sh: SOURCE_DATE_EPOCH is not set and there is no commit to take it from" >&2
    exit 1
  fi
fi
export SOURCE_DATE_EPOCH

echo "step: the packages (tools/install-packages.sh installs what is missing)"
bash tools/install-packages.sh
bash tools/build.sh "${build_options[@]}" "$@"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/native/CMakeCache.txt)
name="Pelmora-$version-windows"
top="Pelmora-$version"
release=build/release
staging="$release/$top"
rm -rf "$staging"
cmake --install build/win32 --prefix "$staging/Win32" --component plugin >/dev/null
cmake --install build/win64 --prefix "$staging/x64" --component plugin >/dev/null
cmake --install build/native --prefix "$staging" --component texts >/dev/null

echo "step: the release ZIP ($name.zip) and its checksum"
python3 tools/pack_zip.py "$release/$name.zip" "$staging" "$top" \
  Win32/PelmoraEnglish.dll Win32/PelmoraJapanese.dll x64/PelmoraEnglish.dll \
  x64/PelmoraJapanese.dll README-en.txt README-ja.txt LICENSE
(cd "$release" && sha256sum "$name.zip" >"$name.zip.sha256")

# Into out/ only what changed, so that a release of the same sources leaves both files as they
# were.
mkdir -p out
state=unchanged
for file in "$name.zip" "$name.zip.sha256"; do
  if ! cmp -s "$release/$file" "out/$file"; then
    cp "$release/$file" "out/$file.partial"
    mv "out/$file.partial" "out/$file"
    state=written
  fi
done
echo "release ($state, SOURCE_DATE_EPOCH $SOURCE_DATE_EPOCH): $PWD/out/$name.zip"
echo "         $PWD/out/$name.zip.sha256"

[ $verify -eq 1 ] || exit 0

# The second build: a copy of the sources (tracked and new files, as the working tree has them)
# in another folder, another time zone (a POSIX rule, which needs no time zone data) and umask.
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
