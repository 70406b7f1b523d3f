#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR/../..
# The Windows stage of the test command: the tests of each Windows tree given, all trees at once,
# each tree's tests side by side in lanes (rig/wine/wine-session.sh: a display, a Wine prefix and a
# server of its own each), as many lanes a tree as this process may use cores (PELMORA_LANES
# sets another count), which CTest hands out; then their output, tree by tree. Where this machine
# cannot run 32-bit programs (rig/wine/runs-32bit.sh), CTest reports every test that starts one as
# skipped, and a line says how many, why, and how to get them back; where it can, a skipped test
# fails the stage. Every failure ends with a line saying what failed. A test that outlived its
# time limit (CTest's TIMEOUT, or wine-run's limit on one of its programs) fails, and the last
# line names it; the other tests go on meanwhile.
#
#   bash rig/wine/windows-tests.sh TREE... [-- CTEST-ARGUMENTS...]
#
# CTest's arguments (for instance -R soak) go to every tree's CTest.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1

source rig/wine/wine-facts.sh
pelmora_ask_32bit rig/wine/runs-32bit.sh

trees=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  trees+=("$1")
  shift
done
[ $# -gt 0 ] && shift
ctest_arguments=("$@")
lanes=$(pelmora_at_least_lanes "${PELMORA_LANES:-$(nproc)}")

# One tree's tests, their output into the tree's windows-tests.log.
run_tree() {
  local tree=$1
  (
    if ! bash rig/wine/wine-session.sh start "$tree" "$lanes"; then
      bash rig/wine/wine-session.sh stop "$tree"
      echo "windows-tests.sh: $tree: its Wine session did not start, so none of its tests ran"
      exit 1
    fi
    status=0
    rm -f "$tree/lanes/timed-out.txt"
    # No display of the stage's own: each test's programs run on their lane's.
    if ! env -u DISPLAY ctest --test-dir "$tree" --output-on-failure -j "$lanes" \
      --resource-spec-file "$PWD/$tree/lanes/resources.json" "${ctest_arguments[@]}"; then
      echo "windows-tests.sh: $tree: CTest reports failed tests (listed above)"
      status=1
    fi
    bash rig/wine/wine-session.sh stop "$tree"
    exit $status
  ) >"$tree/windows-tests.log" 2>&1
}

for tree in "${trees[@]}"; do
  if [ ! -f "$tree/CTestTestfile.cmake" ]; then
    echo "windows-tests.sh: $tree is no build tree with tests (rig/scripts/build.sh makes them)"
    exit 1
  fi
done
pids=()
for tree in "${trees[@]}"; do
  run_tree "$tree" &
  pids+=($!)
done
status=0
skipped=0
failed=()
timed_out=()
for i in "${!trees[@]}"; do
  tree=${trees[$i]}
  wait "${pids[$i]}" || failed+=("$tree")
  echo "== $tree: the Windows tests under Wine"
  if [ -s "$tree/windows-tests.log" ]; then
    cat "$tree/windows-tests.log"
  else
    echo "windows-tests.sh: $tree: its tests said nothing at all"
    failed+=("$tree")
  fi
  skipped=$((skipped + $(grep -c '\*\*\*Skipped' "$tree/windows-tests.log")))
  # CTest's timeouts, and the tests whose programs wine-run ended at their limit.
  while read -r name; do
    [ -n "$name" ] && timed_out+=("$tree:$name")
  done < <({
    sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) .*\*\*\*Timeout.*$/\1/p' "$tree/windows-tests.log"
    cat "$tree/lanes/timed-out.txt" 2>/dev/null
  } | sort -u)
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "windows-tests.sh: the Windows tests failed in ${failed[*]} (their output is above)"
  status=1
fi
if [ "$pelmora_32bit" = no ]; then
  bash rig/wine/runs-32bit.sh --skip-line "$skipped"
elif [ $skipped -gt 0 ]; then
  echo "windows-tests.sh: $skipped tests reported skipped, on a machine whose probe says" \
    "\"$pelmora_32bit_line\": here every test must run"
  status=1
fi
if [ ${#timed_out[@]} -gt 0 ]; then
  echo "windows-tests.sh: timed out: ${timed_out[*]}"
  status=1
fi
exit $status
