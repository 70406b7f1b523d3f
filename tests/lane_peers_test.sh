#!/usr/bin/env bash
# Two dialog-driving programs (lane_peer.exe) started together, in the two lanes CTest handed the
# test (apart) or both in the first (together): in two lanes neither may see the other's dialog,
# in one each must see it (the look can fail). Each program's wine-run is handed its lane as CTest
# hands a test its first one.
#   lane_peers_test.sh WINE_RUN BIN WORK apart|together
set -uo pipefail
wine_run=$1
bin=$2
work=$3
mode=$4
first=${CTEST_RESOURCE_GROUP_0_LANES:-}
second=${CTEST_RESOURCE_GROUP_1_LANES:-$first}
[ "$mode" = together ] && second=$first
if [ -z "$first" ]; then
  echo "FAILED: no lane was handed to the test: run it through tools/windows-tests.sh"
  exit 1
fi
rm -rf "$work"
mkdir -p "$work"
folder="Z:$work"
cd "$bin" || exit 1
PELMORA_LANE='' CTEST_RESOURCE_GROUP_0_LANES=$first "$wine_run" lane_peer.exe first second \
  "$folder" "$mode" >"$work/first.txt" 2>&1 &
first_pid=$!
PELMORA_LANE='' CTEST_RESOURCE_GROUP_0_LANES=$second "$wine_run" lane_peer.exe second first \
  "$folder" "$mode" >"$work/second.txt" 2>&1 &
second_pid=$!
status=0
wait $first_pid || status=1
wait $second_pid || status=1
tr -d '\r' <"$work/first.txt"
tr -d '\r' <"$work/second.txt"
echo "lanes: first $first, second $second ($mode)"
[ $status -eq 0 ] || echo "FAILED: a program did not see what it expected (above)"
exit $status
