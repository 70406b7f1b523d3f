#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. First the packages
# (rig/scripts/install-packages.sh), then the three trees and the release ZIP (rig/scripts/release.sh);
# then, all at once, each step with its output in a file of its own (build/test-steps/N.log): the
# native tests, the sanitized native tree and its tests, the single-edition trees, the static
# checks, the fuzzers, the release check (rig/scripts/verify-release.sh) and the Windows stage
# (rig/wine/windows-tests.sh: the 32-bit and the 64-bit trees' tests under Wine, each test in a lane of
# its own; rig/wine/README.md tells how). Their output follows, step by step in that order, each step
# headed by its name and how long it took.
# Where this machine cannot run 32-bit programs, the tests that start one are reported skipped: a
# line near the top and one of the last lines say so, why, and how to get them back; the last
# names the tests that timed out, if any. Every step that fails ends with a line naming it; the
# command then ends with 1. Its memory is bounded by the machine's, not by its cores: the steps'
# compilers share job slots, and the Windows stage's lanes are counted to fit (below).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
started=$(date +%s)

# Whether this machine runs 32-bit programs, asked once here and said first; every later reader
# takes this answer.
bash rig/wine/runs-32bit.sh --fresh

# The disk it takes at its peak, measured from a fresh clone: for the trees with their Wine
# prefixes, and in TMPDIR, the compilers' files and the release check's second build. Where less
# is free, it says so and goes on, so that a build's "No space left on device" has its cause
# named above it.
tree_mib=5120
temporary_mib=256
free_mib() {
  df -Pm "$1" 2>/dev/null | awk 'NR == 2 { print $4 }'
}
say_disk() {
  local here there
  here=$(free_mib .)
  there=$(free_mib "${TMPDIR:-/tmp}")
  echo "test.sh: ${here:-?} MiB free for the trees, ${there:-?} MiB in ${TMPDIR:-/tmp};" \
    "the test command takes up to $tree_mib MiB and $temporary_mib MiB there"
  if [ "${here:-0}" -lt $tree_mib ] || [ "${there:-0}" -lt $temporary_mib ]; then
    echo "test.sh: too little free disk: a step may fail for want of it"
  fi
}
say_disk

# The memory it may take: half the machine's, whatever its cores, shared out as measured here.
# The Windows stage's lanes take some 160 MiB each (two trees of 15 lanes peaked at 4.4 GiB) and
# get a quarter of it, at least two lanes a tree and at most a lane a core; the fuzzers (their
# build's three compilers, then their runs) and the tests some 1 GiB together; the rest goes to the builds' and checks' job slots
# (rig/scripts/job-slot.sh), a compiler or clang-tidy taking up to 512 MiB (an ASan build of a
# GoogleTest program), at most two more slots than cores.
memory_mib=$(awk '/^MemTotal:/ { print int($2 / 1024) }' /proc/meminfo)
budget_mib=$((memory_mib / 2))
cores=$(nproc)
lanes=$((budget_mib / 4 / (2 * 160)))
[ "$lanes" -le "$cores" ] || lanes=$cores
# shellcheck disable=SC1091 # a file of the source tree, read from its root; shellcheck -x follows it
source rig/wine/wine-facts.sh
lanes=$(pelmora_at_least_lanes "$lanes")
slots=$(((budget_mib - 2 * lanes * 160 - 1024) / 512))
[ $slots -le $((cores + 2)) ] || slots=$((cores + 2))
[ $slots -ge 1 ] || slots=1
export PELMORA_LANES=${PELMORA_LANES:-$lanes}
export PELMORA_JOB_SLOTS=$slots PELMORA_JOB_POOL="$PWD/build/job-slots"
mkdir -p "$PELMORA_JOB_POOL"
echo "test.sh: $memory_mib MiB of memory, $cores cores: $PELMORA_JOB_SLOTS compilers at once," \
  "$PELMORA_LANES Windows lanes a tree"

# The packages, then the trees and the release ZIP, which the Windows tests unpack and check:
# the rest needs them, so a failure ends the command.
packages_status=0
bash rig/scripts/install-packages.sh || packages_status=$?
if [ $packages_status -ne 0 ]; then
  echo "test.sh: installing the packages (rig/scripts/install-packages.sh) failed (exit status" \
    "$packages_status; its output is above)" >&2
  exit 1
fi
# build/win32 keeps what it compiles for the single-edition trees, which compile much the same.
compiler_cache=$PWD/build/compiler-cache
release_status=0
bash rig/scripts/release.sh --packages-installed --compiler-cache "$compiler_cache" \
  -DPELMORA_WERROR=ON || release_status=$?
if [ $release_status -ne 0 ]; then
  echo "test.sh: the build and the release (rig/scripts/release.sh) failed (exit status" \
    "$release_status; its output is above)" >&2
  exit 1
fi
echo "test.sh: the trees and the release are built ($(($(date +%s) - started)) s); the steps follow"

# Each edition alone configures and builds; its tests are the full build's, run there. What it
# compiles as build/win32 did, it takes from the compiler cache given (PELMORA_COMPILER_CACHE),
# which it only reads. The two trees build at once, each writing its log, which a failure shows:
# one after the other, the second's configuration and last links would run alone at the end.
# shellcheck disable=SC2317  # run by its step through bash -c, which shellcheck does not follow
single_editions() {
  local edition log compiler_cache=$1 status=0 failed
  local -A pid
  for edition in English Japanese; do
    log="build/win32-$edition.log"
    {
      cmake -S . -B "build/win32-$edition" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
        -DPELMORA_NATIVE_BUILD_DIR="$PWD/build/native" -DPELMORA_WERROR=ON \
        "-DPELMORA_COMPILER_CACHE=$compiler_cache" -DPELMORA_COMPILER_CACHE_READ_ONLY=ON \
        "-DPELMORA_EDITIONS=$edition" >"$log" 2>&1 &&
        cmake --build "build/win32-$edition" >>"$log" 2>&1
    } &
    pid[$edition]=$!
  done
  for edition in English Japanese; do
    failed=0
    wait "${pid[$edition]}" || failed=$?
    if [ "$failed" -ne 0 ]; then
      cat "build/win32-$edition.log"
      echo "test.sh: configuring or building build/win32-$edition failed"
      status=$failed
    fi
  done
  return "$status"
}

# The native tree once more, with AddressSanitizer and UndefinedBehaviorSanitizer
# (PELMORA_SANITIZE), and its tests, but for the Windows stage's: it runs scripts and stand-ins
# only, no code of the tree, and the native tests' step has run it.
# shellcheck disable=SC2317  # run by its step through bash -c, which shellcheck does not follow
sanitized() {
  cmake -S . -B build/sanitize -G Ninja -DPELMORA_WERROR=ON -DPELMORA_SANITIZE=ON >/dev/null &&
    cmake --build build/sanitize &&
    ctest --test-dir build/sanitize --output-on-failure -j "$(nproc)" -E '^windows_stage$'
}

# The steps: name, then the command. The builds and the static checks run below the others'
# priority: the Windows stage's dialogs and the fuzzers' timeouts (10 s an input) count time,
# a compiler does not.
mkdir -p build/test-steps
names=()
pids=()
step() {
  local index=${#names[@]}
  names+=("$1")
  shift
  (
    begun=$(date +%s)
    status=0
    "$@" || status=$?
    echo "$(($(date +%s) - begun))" >"build/test-steps/$index.seconds"
    exit $status
  ) >"build/test-steps/$index.log" 2>&1 </dev/null &
  pids+=($!)
}
step "the native tests (build/native)" \
  ctest --test-dir build/native --output-on-failure -j "$(nproc)"
step "the sanitized native tree and its tests (build/sanitize)" nice -n 10 bash -c \
  "$(declare -f sanitized); sanitized"
step "the single-edition trees (build/win32-English, build/win32-Japanese)" nice -n 10 bash -c \
  "$(declare -f single_editions); single_editions \"\$1\"" single_editions "$compiler_cache"
step "the static checks (rig/scripts/static-checks.sh)" nice -n 10 bash rig/scripts/static-checks.sh
# The fuzzers' build has three slots of its own, from their share, so that their minute of
# fuzzing does not wait behind the other builds.
mkdir -p build/job-slots-fuzz
step "the fuzzers (rig/scripts/fuzz.sh 60)" env PELMORA_JOB_POOL="$PWD/build/job-slots-fuzz" \
  PELMORA_JOB_SLOTS=3 bash rig/scripts/fuzz.sh 60
step "the release check (rig/scripts/verify-release.sh)" \
  nice -n 10 bash rig/scripts/verify-release.sh -DPELMORA_WERROR=ON
step "the Windows tests (rig/wine/windows-tests.sh)" bash rig/wine/windows-tests.sh build/win32 build/win64

status=0
for index in "${!names[@]}"; do
  step_status=0
  wait "${pids[$index]}" || step_status=$?
  echo "== ${names[$index]}: $(cat "build/test-steps/$index.seconds" 2>/dev/null || echo '?') s"
  cat "build/test-steps/$index.log"
  if [ $step_status -ne 0 ]; then
    echo "test.sh: ${names[$index]} failed (exit status $step_status; its output is above)" >&2
    status=1
  fi
done
echo "test.sh: all steps done in $(($(date +%s) - started)) s"
[ $status -eq 0 ] || say_disk
# The Windows stage's closing lines, what it skipped and which tests timed out, stay the last.
tail -n 2 "build/test-steps/$((${#names[@]} - 1)).log" |
  grep -F -e "$(bash rig/wine/runs-32bit.sh --skip-line-start)" -e 'windows-tests.sh: timed out: ' ||
  true
exit $status
