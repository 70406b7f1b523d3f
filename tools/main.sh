#!/usr/bin/env bash
# The main job: builds both editions' plug-in DLLs and writes the spiral of the dialog's initial
# values as an OBJ file.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh
bash tools/build.sh
mkdir -p out
build/native/tools/write_default_spiral out/default-spiral.obj english
echo "plug-in DLLs: $PWD/build/win32/bin/PelmoraEnglish.dll"
echo "              $PWD/build/win32/bin/PelmoraJapanese.dll"
echo "spiral:       $PWD/out/default-spiral.obj"
