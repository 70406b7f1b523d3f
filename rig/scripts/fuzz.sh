#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each one for SECONDS (default
# 60), all three at once, starting from the committed seeds of rig/fuzz/corpus. Fails when any
# target finds an input that breaks its check; the input is kept in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
targets=(decimal_float_fuzz decimal_integer_fuzz generate_fuzz)

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DPELMORA_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz --target "${targets[@]}"

mkdir -p build/fuzz/artifacts
pids=()
for target in "${targets[@]}"; do
  seeds=rig/fuzz/corpus/${target%_fuzz}
  found=build/fuzz/corpus/${target%_fuzz}
  mkdir -p "$found"
  # New inputs go to the build tree's corpus; the committed seeds are only read.
  build/fuzz/bin/"$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix=build/fuzz/artifacts/"$target"- \
    "$found" "$seeds" >build/fuzz/"$target".log 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: no finding in ${seconds} s ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' build/fuzz/"${targets[$i]}".log | grep -o '[0-9]*$') runs)"
  else
    echo "${targets[$i]}: FINDING, see build/fuzz/${targets[$i]}.log"
    tail -n 40 build/fuzz/"${targets[$i]}".log
    status=1
  fi
done
exit $status
