#!/usr/bin/env bash
# Configures and builds both trees: build/native (portable core, tests, the build's tools) and
# build/win32 (the plug-in DLLs of both editions, the stand-in host and the Windows tests).
# Extra arguments go to both CMake configurations.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/native -G Ninja "$@" >/dev/null
cmake --build build/native
cmake -S . -B build/win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
  -DPELMORA_NATIVE_BUILD_DIR="$PWD/build/native" "$@" >/dev/null
cmake --build build/win32
