#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# A program under Wine ended from outside, in one of two ways, must fail with a line that names
# the cause, in the test's lane:
#   killed_program    cmd.exe, named without a folder as a person types it, is killed by
#                     SIGKILL while it runs: wine-run must end with a failing status and say
#                     "ended by signal 9 (SIGKILL), not by its time limit", never that it timed
#                     out, and record no time-out;
#   lost_lane_server  the lane's Wine server is killed by SIGKILL while the program runs: wine-run
#                     must end long before the program would have (a ping of ten minutes), with
#                     a line naming the lane and its lost server; none of the lane's Wine
#                     processes of before may run on, and the lane must run a program again.
# The lane is the one CTest handed the test; in a run by hand the test takes a free one itself.
#   wine_faults_test.sh WINE_RUN WORK CASE
set -uo pipefail
wine_run=$1
work=$2
case_name=$3
here=$(cd "$(dirname "$0")" && pwd)
lanes="$(dirname "$wine_run")/lanes"
# shellcheck source=../../rig/wine/lanes.sh
source "$here/../../rig/wine/lanes.sh"
# shellcheck source=../../rig/wine/wine-facts.sh
source "$here/../../rig/wine/wine-facts.sh"
# shellcheck source=../../rig/wine/display.sh
source "$here/../../rig/wine/display.sh"
pelmora_handed_lane "${CTEST_RESOURCE_GROUP_0_LANES:-}"
if [ -z "$pelmora_lane" ]; then
  pelmora_take_lane "$lanes" 8 || {
    echo "FAILED: no lanes in $lanes: run the test through rig/wine/windows-tests.sh or ctest"
    exit 1
  }
fi
lane=$pelmora_lane
prefix="$lanes/$lane/wineprefix"
# How long wine-run may take to end once its program was killed, or its server lost: far less
# than the ping's ten minutes, or the launcher's own limit.
grace=120
rm -rf "$work"
mkdir -p "$work"
test_name="wine_faults_$case_name.$$"

fail() {
  echo "FAILED: $case_name: $1"
  [ -f "$work/run.txt" ] && tr -d '\r' <"$work/run.txt"
  [ -n "${run:-}" ] && kill "$run" 2>/dev/null
  exit 1
}

# The PIDs of the lane's Wine processes whose command line starts with $1.
lane_processes_running() {
  local pid
  for pid in $(pelmora_prefix_processes "$prefix"); do
    tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q "^$1" && echo "$pid"
  done
}

# Starts the ping through cmd.exe in the lane, in the background (its PID into run), and waits
# until its cmd.exe runs (its PID into program).
start_ping() {
  PELMORA_LANE=$lane PELMORA_TEST_NAME=$test_name "$wine_run" cmd.exe /c \
    "ping -n 600 127.0.0.1 >nul" </dev/null >"$work/run.txt" 2>&1 7>&- 8>&- &
  run=$!
  program=
  for _ in $(seq 600); do
    program=$(lane_processes_running 'C:\\windows\\system32\\cmd.exe /c ping -n 600')
    [ -n "$program" ] && return
    kill -0 $run 2>/dev/null || fail "wine-run ended before its cmd.exe was seen"
    sleep 0.2
  done
  fail "no cmd.exe of the ping was seen in lane $lane in 120 s"
}

# Waits up to the grace for wine-run to end; its status into run_status.
wait_for_run() {
  for _ in $(seq $((grace * 5))); do
    kill -0 $run 2>/dev/null || break
    sleep 0.2
  done
  kill -0 $run 2>/dev/null && fail "wine-run did not end within $grace s of $1"
  run_status=0
  wait $run || run_status=$?
  run=
}

case $case_name in
  killed_program)
    start_ping
    # shellcheck disable=SC2086 # one PID a word
    kill -KILL $program
    wait_for_run "its cmd.exe's SIGKILL"
    said=$(tr -d '\r' <"$work/run.txt")
    [ $run_status -ne 0 ] || fail "wine-run ended with 0 though its cmd.exe was killed"
    [[ "$said" == *"ended by signal 9 (SIGKILL), not by its time limit; the out-of-memory killer sends it too"* ]] ||
      fail "wine-run did not name the signal"
    [[ "$said" != *"did not end within"* ]] || fail "wine-run took the signal for its time limit"
    ! grep -qxF "$test_name" "$lanes/timed-out.txt" 2>/dev/null ||
      fail "a time-out was recorded for $test_name"
    ;;
  lost_lane_server)
    start_ping
    before=$(pelmora_prefix_processes "$prefix")
    server=
    for pid in $(pelmora_prefix_processes "$prefix" wineserver); do
      # Not the launcher's own wineserver -w, which waits for the server.
      tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | grep -qx -e -w -e -k || server=$pid
    done
    [ -n "$server" ] || fail "lane $lane has no Wine server to kill"
    kill -KILL "$server"
    wait_for_run "the SIGKILL of its lane's server"
    said=$(tr -d '\r' <"$work/run.txt")
    [ $run_status -ne 0 ] || fail "wine-run ended with 0 though its lane's server was lost"
    [[ "$said" == *"lane $lane's Wine server (PID $server) ended while cmd.exe ran"* ]] ||
      fail "wine-run did not name the lane and its lost server"
    left=
    for pid in $before; do
      # Not one that has ended and whose status only is left.
      [ -n "$(pelmora_process_started "$pid")" ] && left="$left $pid"
    done
    if [ -n "$left" ]; then
      # shellcheck disable=SC2086 # one PID a word
      kill -KILL $left 2>/dev/null
      fail "Wine processes of lane $lane of before its server was lost run on:$left"
    fi
    again=$(PELMORA_LANE=$lane "$wine_run" cmd.exe /c echo the lane runs again </dev/null 2>&1 7>&- 8>&-)
    [[ "$again" == *"the lane runs again"* ]] || fail "lane $lane did not run a program again: $again"
    ;;
  *)
    fail "no such case"
    ;;
esac
echo "$case_name: wine-run ended with $run_status, saying:"
tr -d '\r' <"$work/run.txt"
