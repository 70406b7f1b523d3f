#!/usr/bin/env bash
# Two dialog-driving programs (lane_peer.exe) started together, in two lanes (apart) or both in one
# (together): in two lanes neither may see the other's dialog, in one each must see it (the look
# can fail). The lanes are those CTest handed the test; in a run by hand, where CTest hands out
# none, the test takes free lanes of the tree itself (rig/wine/lanes.sh) and holds them meanwhile.
#   lane_peers_test.sh WINE_RUN BIN WORK apart|together
set -uo pipefail
wine_run=$1
bin=$2
work=$3
mode=$4
lanes="$(dirname "$wine_run")/lanes"
# shellcheck source=SCRIPTDIR/../../rig/wine/lanes.sh
source "$(dirname "$0")/../../rig/wine/lanes.sh"
pelmora_handed_lane "${CTEST_RESOURCE_GROUP_0_LANES:-}"
first=$pelmora_lane
pelmora_handed_lane "${CTEST_RESOURCE_GROUP_1_LANES:-${CTEST_RESOURCE_GROUP_0_LANES:-}}"
second=$pelmora_lane
if [ -z "$first" ]; then
  pelmora_take_lane "$lanes" 8 || {
    echo "FAILED: no lanes in $lanes: run the test through rig/wine/windows-tests.sh or ctest"
    exit 1
  }
  first=$pelmora_lane
  second=$first
  if [ "$mode" = apart ]; then
    pelmora_take_lane "$lanes" 7
    second=$pelmora_lane
  fi
fi
[ "$mode" = together ] && second=$first
rm -rf "$work"
mkdir -p "$work"
folder="Z:$work"
cd "$bin" || exit 1
PELMORA_LANE=$first "$wine_run" lane_peer.exe first second "$folder" "$mode" \
  >"$work/first.txt" 2>&1 7>&- 8>&- &
first_pid=$!
PELMORA_LANE=$second "$wine_run" lane_peer.exe second first "$folder" "$mode" \
  >"$work/second.txt" 2>&1 7>&- 8>&- &
second_pid=$!
status=0
wait $first_pid || status=1
wait $second_pid || status=1
tr -d '\r' <"$work/first.txt"
tr -d '\r' <"$work/second.txt"
echo "lanes: first $first, second $second ($mode)"
[ $status -eq 0 ] || echo "FAILED: a program did not see what it expected (above)"
exit $status
