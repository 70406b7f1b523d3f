#!/usr/bin/env bash
# The Windows stage of the test command: the tests of each Windows tree given, all trees at once,
# each on a virtual display, a Wine server and a desktop of its own; then their output, tree by
# tree. Where this machine cannot run 32-bit programs, CTest reports every test that starts one
# as skipped, and the last line says how many, why, and how to get them back; where it can, a
# skipped test fails the stage. Every failure ends with a line saying what failed.
#
#   bash tools/windows-tests.sh --probe   the probe's line; the skip line where it says "no"
#   bash tools/windows-tests.sh TREE...   the trees' tests
set -uo pipefail
cd "$(dirname "$0")/.."

probe_status=0
found=$(bash tools/probe-32bit.sh) || probe_status=$?
reason=${found#32-bit programs: no: }

if [ "${1:-}" = --probe ]; then
  echo "$found"
  if [ $probe_status -eq 3 ]; then
    echo "skipped: the 32-bit Windows tests: $reason"
  fi
  exit 0
fi

# One tree's tests, their output into the tree's windows-tests.log.
run_tree() {
  local tree=$1
  (
    unset DISPLAY
    source tools/virtual-display.sh || exit 1
    if ! bash tools/wine-session.sh start "$tree"; then
      echo "windows-tests.sh: $tree: its Wine session did not start, so none of its tests ran"
      exit 1
    fi
    status=0
    if ! ctest --test-dir "$tree" --output-on-failure -j 6; then
      echo "windows-tests.sh: $tree: CTest reports failed tests (listed above)"
      status=1
    fi
    bash tools/wine-session.sh stop "$tree"
    exit $status
  ) >"$tree/windows-tests.log" 2>&1
}

trees=("$@")
for tree in "${trees[@]}"; do
  if [ ! -f "$tree/CTestTestfile.cmake" ]; then
    echo "windows-tests.sh: $tree is no build tree with tests (tools/build.sh makes them)"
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
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "windows-tests.sh: the Windows tests failed in ${failed[*]} (their output is above)"
  status=1
fi
if [ $probe_status -eq 3 ]; then
  echo "skipped: the 32-bit Windows tests ($skipped): $reason"
elif [ $skipped -gt 0 ]; then
  echo "windows-tests.sh: $skipped tests reported skipped, on a machine whose probe says" \
    "\"$found\": here every test must run"
  status=1
fi
exit $status
