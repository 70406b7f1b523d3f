#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the portable tests natively,
# then the 32-bit and the 64-bit Windows builds' tests under Wine (tools/windows-tests.sh), each
# tree on a virtual display, a Wine server and a desktop of its own, both trees at once.
# Where this machine cannot run 32-bit programs, the tests that start one are reported skipped: a
# line near the top and the last line say so, why, and how to get them back. Every step that
# fails ends with a line naming it; the command then ends with 1.
set -uo pipefail
cd "$(dirname "$0")/.."

# Whether this machine runs 32-bit programs, said first.
bash tools/windows-tests.sh --probe

# A step that the rest needs: a failure ends the command.
needed() {
  local name=$1
  shift
  "$@" && return 0
  echo "test.sh: $name failed (exit status $?; its output is above)" >&2
  exit 1
}
# A step whose failure fails the command at the end, after the other steps.
status=0
checked() {
  local name=$1
  shift
  "$@" && return 0
  echo "test.sh: $name failed (exit status $?; its output is above)" >&2
  status=1
}
# A command whose output is shown only when it fails.
quiet() {
  local output
  output=$("$@" 2>&1) && return 0
  local failed=$?
  echo "$output"
  return $failed
}

# The packages, the trees and the release ZIP, which the Windows tests unpack and check; and the
# release built once more elsewhere, which must give the same bytes.
needed "the build and the reproducible release (tools/release.sh --verify)" \
  bash tools/release.sh --verify -DPELMORA_WERROR=ON

# Each edition alone configures and builds; its tests are the full build's, run there.
for edition in English Japanese; do
  needed "configuring build/win32-$edition" quiet cmake -S . -B "build/win32-$edition" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DPELMORA_NATIVE_BUILD_DIR="$PWD/build/native" \
    -DPELMORA_WERROR=ON "-DPELMORA_EDITIONS=$edition"
  needed "building build/win32-$edition" quiet cmake --build "build/win32-$edition"
done

# The native tree once more, with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
needed "configuring build/sanitize" quiet cmake -S . -B build/sanitize -G Ninja -DPELMORA_WERROR=ON \
  "-DCMAKE_C_FLAGS=$sanitize" "-DCMAKE_CXX_FLAGS=$sanitize"
needed "building build/sanitize" cmake --build build/sanitize

checked "the static checks (tools/static-checks.sh)" bash tools/static-checks.sh
checked "the native tests (build/native)" ctest --test-dir build/native --output-on-failure \
  -j "$(nproc)"
# The Windows trees' tests meanwhile; their output comes last.
bash tools/windows-tests.sh build/win32 build/win64 >build/windows-tests.log 2>&1 &
windows=$!
checked "the sanitized native tests (build/sanitize)" ctest --test-dir build/sanitize \
  --output-on-failure -j "$(nproc)"
checked "the fuzzers (tools/fuzz.sh 60)" bash tools/fuzz.sh 60
windows_status=0
wait $windows || windows_status=$?
# Its own lines say what failed and, last, what was skipped.
cat build/windows-tests.log
if [ $windows_status -ne 0 ]; then
  status=1
  if [ ! -s build/windows-tests.log ]; then
    echo "test.sh: the Windows tests (tools/windows-tests.sh) ended with $windows_status and said" \
      "nothing" >&2
  fi
fi
exit $status
