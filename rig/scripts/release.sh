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
#   bash rig/scripts/release.sh [--release-only] [--packages-installed] [--compiler-cache FOLDER]
#                               [CMAKE-ARGUMENTS...]
#
# The same commit gives the same bytes in every build: every time stamp in the DLLs, their debug
# files and the ZIP is SOURCE_DATE_EPOCH, by default the commit's time, from the clone or from the
# source archive of the commit (rig/scripts/source-date.sh). The ZIP and its checksum in out/ are
# replaced only when they change; rig/scripts/verify-release.sh checks all this.
# --release-only builds only what the release holds, not the tests. Run alone, it first installs
# the packages the build lacks (rig/scripts/install-packages.sh); the two commands take that step
# themselves, in plain view, and pass --packages-installed. --compiler-cache goes to
# rig/scripts/build.sh, extra arguments to the CMake configurations.
set -euo pipefail
cd "$(dirname "$0")/../.."

build_options=()
install_packages=yes
while [ $# -gt 0 ]; do
  case "$1" in
    --release-only) build_options+=(--release) ;;
    --packages-installed) install_packages=no ;;
    --compiler-cache)
      build_options+=(--compiler-cache "${2:?--compiler-cache takes a folder}") && shift
      ;;
    *) break ;;
  esac
  shift
done

SOURCE_DATE_EPOCH=$(bash rig/scripts/source-date.sh release.sh)
export SOURCE_DATE_EPOCH

[ $install_packages = no ] || bash rig/scripts/install-packages.sh
bash rig/scripts/build.sh "${build_options[@]}" "$@"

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
python3 rig/shipped-bytes/pack_zip.py "$release/$name.zip" "$staging" "$top" \
  Win32/PelmoraEnglish.dll Win32/PelmoraJapanese.dll x64/PelmoraEnglish.dll \
  x64/PelmoraJapanese.dll README-en.txt README-ja.txt LICENSE
(cd "$release" && sha256sum "$name.zip" >"$name.zip.sha256")

# Into out/ only what changed, so that a release of the same sources leaves both files as they
# were. Each is copied beside its place and renamed over it; a copy that fails is removed, so that
# out/ never holds part of a file.
mkdir -p out
state=unchanged
partial=""
trap '[ -z "$partial" ] || rm -f "$partial"' EXIT
for file in "$name.zip" "$name.zip.sha256"; do
  if ! cmp -s "$release/$file" "out/$file"; then
    partial="out/$file.partial"
    cp "$release/$file" "$partial"
    mv "$partial" "out/$file"
    partial=""
    state=written
  fi
done
echo "release ($state, SOURCE_DATE_EPOCH $SOURCE_DATE_EPOCH): $PWD/out/$name.zip"
echo "         $PWD/out/$name.zip.sha256"
