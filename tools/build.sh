#!/usr/bin/env bash
# Configures and builds the three trees: build/native (portable core, tests, the build's tools),
# build/win32 and build/win64 (the 32-bit and the 64-bit plug-in DLLs of both editions, each with
# its stand-in host and Windows tests). Extra arguments go to every CMake configuration.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/native -G Ninja "$@" >/dev/null
cmake --build build/native
for tree in win32:mingw-i686 win64:mingw-x86_64; do
  cmake -S . -B "build/${tree%%:*}" -G Ninja -DCMAKE_TOOLCHAIN_FILE="cmake/${tree#*:}.cmake" \
    -DPELMORA_NATIVE_BUILD_DIR="$PWD/build/native" "$@" >/dev/null
  cmake --build "build/${tree%%:*}"
done
