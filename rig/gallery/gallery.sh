#!/usr/bin/env bash
# Makes the README's gallery from the real DLLs' output: the stand-in host runs each family's
# create command with the dialog's default values under Wine (the English DLL for every family,
# the Japanese DLL on code page 932 for Special 6 to 8, whose formulas differ), writing OBJ files
# into build/gallery, and the gallery tool draws them into docs/gallery-english.png and
# docs/gallery-japanese.png; and three climbing spirals (a rise above 0) of the English DLL into
# docs/gallery-climbing.png.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash rig/scripts/install-packages.sh
bash rig/scripts/build.sh
source rig/wine/virtual-display.sh
source rig/wine/wine-facts.sh
work="$PWD/build/gallery"
rm -rf "$work"
mkdir -p "$work"
english=()
japanese=()
# The curve families, from src/editions/facts.txt.
source rig/scripts/facts.sh
for family in "${!curve_families[@]}"; do
  (cd build/win32/bin && ../wine-run standin-host.exe PelmoraEnglish.dll \
    --obj "$work/english-$family.obj" "family=$family" ok >/dev/null)
  english+=("$family:$work/english-$family.obj")
done
for family in 10 11 12; do
  (cd build/win32/bin && LANG=${facts[JAPANESE_LOCALE]} LC_ALL=${facts[JAPANESE_LOCALE]} \
    ../wine-run standin-host.exe \
    PelmoraJapanese.dll --obj "$work/japanese-$family.obj" "family=$family" ok >/dev/null)
  japanese+=("$family:$work/japanese-$family.obj")
done
# family|the values typed into the dialog, as the README's caption gives them
climbing_runs=("0|rise=1" "3|rise=0.3 turns=6 divisions=32" "10|rise=0.5 turns=8 divisions=32")
climbing=()
for run in "${climbing_runs[@]}"; do
  family=${run%%|*}
  read -r -a values <<<"${run#*|}"
  (cd build/win32/bin && ../wine-run standin-host.exe PelmoraEnglish.dll \
    --obj "$work/climbing-$family.obj" "family=$family" "${values[@]}" ok >/dev/null)
  climbing+=("$family:$work/climbing-$family.obj")
done
pelmora_wait_for_prefix "$PWD/build/win32/wineprefix"
build/native/bin/gallery docs/gallery-english.png english 5 "${english[@]}"
build/native/bin/gallery docs/gallery-japanese.png japanese 5 "${japanese[@]}"
build/native/bin/gallery docs/gallery-climbing.png english 3 "${climbing[@]}"
echo "gallery: $PWD/docs/gallery-english.png"
echo "         $PWD/docs/gallery-japanese.png"
echo "         $PWD/docs/gallery-climbing.png"
