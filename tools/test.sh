#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the portable tests natively,
# then the 32-bit Windows build's tests under Wine on a virtual display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh
bash tools/build.sh -DPELMORA_WERROR=ON

source tools/virtual-display.sh
status=0
ctest --test-dir build/native --output-on-failure -j "$(nproc)" || status=1
ctest --test-dir build/win32 --output-on-failure -j "$(nproc)" || status=1
bash tools/fuzz.sh 60 || status=1
exit $status
