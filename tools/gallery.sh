#!/usr/bin/env bash
# Makes the README's gallery from the real DLLs' output: the stand-in host runs each family's
# create command with the dialog's default values under Wine (the English DLL for all thirteen,
# the Japanese DLL on code page 932 for Special 6 to 8, whose formulas differ), writing OBJ files
# into build/gallery, and the gallery tool draws them into docs/gallery-english.png and
# docs/gallery-japanese.png.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh
bash tools/build.sh
source tools/virtual-display.sh
work="$PWD/build/gallery"
rm -rf "$work"
mkdir -p "$work"
english=()
japanese=()
for family in $(seq 0 12); do
  (cd build/win32/bin && ../wine-run standin-host.exe PelmoraEnglish.dll \
    --obj "$work/english-$family.obj" "family=$family" ok >/dev/null)
  english+=("$family:$work/english-$family.obj")
done
for family in 10 11 12; do
  (cd build/win32/bin && LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 ../wine-run standin-host.exe \
    PelmoraJapanese.dll --obj "$work/japanese-$family.obj" "family=$family" ok >/dev/null)
  japanese+=("$family:$work/japanese-$family.obj")
done
WINEPREFIX="$PWD/build/win32/wineprefix" wineserver -w
build/native/bin/gallery docs/gallery-english.png english 5 "${english[@]}"
build/native/bin/gallery docs/gallery-japanese.png japanese 5 "${japanese[@]}"
echo "gallery: $PWD/docs/gallery-english.png"
echo "         $PWD/docs/gallery-japanese.png"
