#!/usr/bin/env bash
# Configures and builds the three trees: build/native (portable core, tests, the build's tools),
# build/win32 and build/win64 (the 32-bit and the 64-bit plug-in DLLs of both editions, each with
# its stand-in host and Windows tests). With --release first, it builds only what the release
# holds (each tree's target pelmora_release: the texts and the preview strip natively, the DLLs
# in the Windows trees). Extra arguments go to every CMake configuration.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=()
if [ "${1:-}" = --release ]; then
  targets=(--target pelmora_release)
  shift
fi

cmake -S . -B build/native -G Ninja "$@" >/dev/null
cmake --build build/native "${targets[@]}"
cmake -S . -B build/win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
  -DPELMORA_NATIVE_BUILD_DIR="$PWD/build/native" "$@" >/dev/null
cmake --build build/win32 "${targets[@]}"
# The 64-bit tree after the 32-bit one, whose programs its comparison test runs.
cmake -S . -B build/win64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake \
  -DPELMORA_NATIVE_BUILD_DIR="$PWD/build/native" -DPELMORA_WIN32_BUILD_DIR="$PWD/build/win32" \
  "$@" >/dev/null
cmake --build build/win64 "${targets[@]}"
