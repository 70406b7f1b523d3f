#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the portable tests natively,
# then the 32-bit and the 64-bit Windows builds' tests under Wine, each tree on a virtual display,
# a Wine server and a desktop of its own, both trees at once.
set -euo pipefail
cd "$(dirname "$0")/.."

# The packages, the trees and the release ZIP, which the Windows tests unpack and check; and the
# release built once more elsewhere, which must give the same bytes.
bash tools/release.sh --verify -DPELMORA_WERROR=ON

# Each edition alone configures and builds; its tests are the full build's, run there.
for edition in English Japanese; do
  cmake -S . -B "build/win32-$edition" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
    -DPELMORA_NATIVE_BUILD_DIR="$PWD/build/native" -DPELMORA_WERROR=ON \
    "-DPELMORA_EDITIONS=$edition" >/dev/null
  cmake --build "build/win32-$edition" >/dev/null
done

# The native tree once more, with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S . -B build/sanitize -G Ninja -DPELMORA_WERROR=ON "-DCMAKE_C_FLAGS=$sanitize" \
  "-DCMAKE_CXX_FLAGS=$sanitize" >/dev/null
cmake --build build/sanitize

# One Windows tree's tests, their output into the tree's windows-tests.log.
run_windows_tests() {
  local tree=$1
  (
    unset DISPLAY
    source tools/virtual-display.sh
    bash tools/wine-session.sh start "$tree"
    status=0
    ctest --test-dir "$tree" --output-on-failure -j 6 || status=1
    bash tools/wine-session.sh stop "$tree"
    exit $status
  ) >"$tree/windows-tests.log" 2>&1
}

status=0
bash tools/static-checks.sh || status=1
ctest --test-dir build/native --output-on-failure -j "$(nproc)" || status=1
windows_pids=()
for tree in build/win32 build/win64; do
  run_windows_tests "$tree" &
  windows_pids+=($!)
done
ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)" || status=1
bash tools/fuzz.sh 60 || status=1
trees=(build/win32 build/win64)
for i in 0 1; do
  wait "${windows_pids[$i]}" || status=1
  echo "== ${trees[$i]}: the Windows tests under Wine"
  cat "${trees[$i]}/windows-tests.log"
done
exit $status
