#!/usr/bin/env bash
# Builds the release: both editions' DLLs for 32-bit (build/win32) and 64-bit (build/win64)
# Windows and the release's texts (build/native), installed into a staging folder and packed as
# out/Pelmora-<version>-windows.zip with its SHA-256 checksum beside it in
# out/Pelmora-<version>-windows.zip.sha256 (the format sha256sum -c reads):
#
#   Win32/PelmoraEnglish.dll  Win32/PelmoraJapanese.dll
#   x64/PelmoraEnglish.dll    x64/PelmoraJapanese.dll
#   README-en.txt  README-ja.txt  LICENSE
#
# Extra arguments go to the CMake configurations.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh
bash tools/build.sh "$@"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/native/CMakeCache.txt)
name="Pelmora-$version-windows"
staging="build/release/$name"
rm -rf "$staging"
cmake --install build/win32 --prefix "$staging/Win32" --component plugin >/dev/null
cmake --install build/win64 --prefix "$staging/x64" --component plugin >/dev/null
cmake --install build/native --prefix "$staging" --component texts >/dev/null

mkdir -p out
rm -f "out/$name.zip" "out/$name.zip.sha256"
(cd "$staging" && cmake -E tar cf "../../../out/$name.zip" --format=zip -- \
  Win32/PelmoraEnglish.dll Win32/PelmoraJapanese.dll x64/PelmoraEnglish.dll \
  x64/PelmoraJapanese.dll README-en.txt README-ja.txt LICENSE)
(cd out && sha256sum "$name.zip" >"$name.zip.sha256")
echo "release: $PWD/out/$name.zip"
echo "         $PWD/out/$name.zip.sha256"
