#!/usr/bin/env bash
# Builds the benchmarks and runs them: the generator's in build/bench (native, optimised as the
# plug-in is), then one whole create command of each edition's DLL under Wine for each
# architecture, built in build/bench-win32 and build/bench-win64 and run on a virtual display.
# Extra arguments go to the generator's benchmark program (e.g. --benchmark_filter=English).
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/bench --target generate_bench preview_strip_picture
for tree in win32:mingw-i686 win64:mingw-x86_64; do
  cmake -S . -B "build/bench-${tree%%:*}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="cmake/${tree#*:}.cmake" -DPELMORA_NATIVE_BUILD_DIR="$PWD/build/bench" \
    >/dev/null
  cmake --build "build/bench-${tree%%:*}" --target create_command_bench
done
echo "cores: $(nproc)"
build/bench/bin/generate_bench "$@"

# The Japanese edition's locale (src/editions/facts.txt).
declare -A facts=()
# shellcheck disable=SC1091 # a file of the source tree, read from its root; shellcheck -x follows it
source rig/scripts/facts.sh
japanese_locale=${facts[JAPANESE_LOCALE]}
# shellcheck disable=SC1091 # a file of the source tree, read from its root; shellcheck -x follows it
source rig/wine/virtual-display.sh
source rig/wine/wine-facts.sh
for tree in build/bench-win32 build/bench-win64; do
  (
    cd "$tree/bin"
    ../wine-run create_command_bench.exe PelmoraEnglish.dll
    # As on a Japanese Windows, code page 932, as the tests run this edition.
    LANG=$japanese_locale LC_ALL=$japanese_locale ../wine-run create_command_bench.exe \
      PelmoraJapanese.dll
    # Wine's own processes end before the virtual display does.
    pelmora_wait_for_prefix "$(dirname "$PWD")/wineprefix"
  )
done
