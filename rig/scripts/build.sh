#!/usr/bin/env bash
# Configures and builds the three trees: build/native (portable core, tests, the build's tools),
# build/win32 and build/win64 (the 32-bit and the 64-bit plug-in DLLs of both editions, each with
# its stand-in host and Windows tests).
#   bash rig/scripts/build.sh [--release] [--compiler-cache FOLDER] [CMAKE-ARGUMENTS...]
# With --release, it builds only what the release holds (each tree's target pelmora_release: the
# texts and the preview strip natively, the DLLs in the Windows trees). With --compiler-cache,
# build/win32 keeps what it compiles in FOLDER (PELMORA_COMPILER_CACHE), for trees that compile
# the same for the same target. Extra arguments go to every CMake configuration. Each tree's step
# begins with a line "step: ...", which tools/main.sh shows of the whole output.
set -euo pipefail
cd "$(dirname "$0")/../.."

targets=()
win32_options=()
while [ $# -gt 0 ]; do
  case "$1" in
    --release) targets=(--target pelmora_release) ;;
    --compiler-cache)
      win32_options=("-DPELMORA_COMPILER_CACHE=${2:?--compiler-cache takes a folder}") && shift
      ;;
    *) break ;;
  esac
  shift
done

# toolchain TREE FILE: sets the array toolchain_option to the option that names the toolchain
# FILE of a Windows tree, for its first configuration only (CMake reads it then and keeps what it
# set, and warns of it as unused when it is given again), or to none.
toolchain() {
  toolchain_option=()
  if ! grep -q '^CMAKE_TOOLCHAIN_FILE:' "$1/CMakeCache.txt" 2>/dev/null; then
    toolchain_option=("-DCMAKE_TOOLCHAIN_FILE=$2")
  fi
}

echo "step: the native tree (build/native): the portable code, its tests, the build's tools"
cmake -S . -B build/native -G Ninja "$@" >/dev/null
cmake --build build/native "${targets[@]}"
echo "step: the 32-bit Windows tree (build/win32): the DLLs, the stand-in host, the tests"
toolchain build/win32 cmake/mingw-i686.cmake
cmake -S . -B build/win32 -G Ninja "${toolchain_option[@]}" \
  -DPELMORA_NATIVE_BUILD_DIR="$PWD/build/native" "${win32_options[@]}" "$@" >/dev/null
cmake --build build/win32 "${targets[@]}"
# The 64-bit tree after the 32-bit one, whose programs its comparison test runs.
echo "step: the 64-bit Windows tree (build/win64): the DLLs, the stand-in host, the tests"
toolchain build/win64 cmake/mingw-x86_64.cmake
cmake -S . -B build/win64 -G Ninja "${toolchain_option[@]}" \
  -DPELMORA_NATIVE_BUILD_DIR="$PWD/build/native" -DPELMORA_WIN32_BUILD_DIR="$PWD/build/win32" \
  "$@" >/dev/null
cmake --build build/win64 "${targets[@]}"
