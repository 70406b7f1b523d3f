#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the portable tests natively,
# then the 32-bit Windows build's tests under Wine on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh
# The trees and the release ZIP, which the Windows tests unpack and check.
bash tools/release.sh -DPELMORA_WERROR=ON

# The native tree once more, with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S . -B build/sanitize -G Ninja -DPELMORA_WERROR=ON "-DCMAKE_C_FLAGS=$sanitize" \
  "-DCMAKE_CXX_FLAGS=$sanitize" >/dev/null
cmake --build build/sanitize

source tools/virtual-display.sh
status=0
bash tools/static-checks.sh || status=1
ctest --test-dir build/native --output-on-failure -j "$(nproc)" || status=1
bash tools/wine-session.sh start build/win32
ctest --test-dir build/win32 --output-on-failure -j "$(nproc)" || status=1
bash tools/wine-session.sh stop build/win32
ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)" || status=1
bash tools/fuzz.sh 60 || status=1
exit $status
