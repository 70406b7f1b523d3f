#!/usr/bin/env bash
# Builds the generator's benchmarks in build/bench (native, optimised as the plug-in is) and runs
# them; extra arguments go to the benchmark program (e.g. --benchmark_filter=English).
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/bench --target generate_bench
echo "cores: $(nproc)"
build/bench/bin/generate_bench "$@"
