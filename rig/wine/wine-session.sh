#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Starts the lanes of a build tree for a whole test run, or stops them:
#   rig/wine/wine-session.sh start TREE COUNT    rig/wine/wine-session.sh stop TREE
#   rig/wine/wine-session.sh start-by-hand TREE  rig/wine/wine-session.sh stop-by-hand TREE
#   rig/wine/wine-session.sh restart-lane TREE N
# start is the Windows stage's (rig/wine/windows-tests.sh), whose CTest hands the lanes out;
# start-by-hand and stop-by-hand are the tree's tests wine_lanes_start and wine_lanes_stop, which
# CTest runs first and last in a run by hand (`ctest -j N` in the tree): they start as many lanes
# as the cores this process may use, where no lanes run yet, and stop only lanes they started;
# each program then takes a free lane itself (rig/wine/lanes.sh). restart-lane ends whatever is
# left of lane N's Wine processes and starts its server and desktop again: wine-run asks for it
# after it ended a program that outlived its time limit, or whose lane's server was lost.
# A lane is a virtual X display, a Wine prefix and a Wine server of its own, with the server's
# desktop process: a program in one lane sees no window of another's, as they share no server.
# Lane N lives in TREE/lanes/N (its display's name in display, the prefix in wineprefix, its
# server's PID and start time in wineserver.pid and wineserver.started, by which wine-run sees
# the server's loss); the
# lanes' list for CTest goes to TREE/lanes/resources.json (ctest --resource-spec-file), from
# which CTest hands each test a lane (CTEST_RESOURCE_GROUP_0_LANES), and the tree's wine-run runs
# the test's programs there. The tree's own prefix is made first; each lane's is a copy of it
# whose programs and libraries are hard links, remade when the tree's prefix is newer.
# The displays, servers and desktops write their output to files: started by a test
# (wine_lanes_start), they would otherwise inherit its output pipes and hold them open, as CTest
# sees it, until the last test ends. A failing start ends with the failing command's own output
# and a line naming it. Where the tree's programs are 32-bit and the machine cannot run them (the
# tree's wine-run starts nothing and ends with 77, and rig/wine/runs-32bit.sh answers no), the
# lanes get their displays and their list only, no prefix or server: the start says so and
# succeeds, and in each lane the tree's tests that start 32-bit programs report as skipped. An
# answer of "cannot tell" fails the start, as wine-run does. Stopping the lanes ends every Wine
# process of their prefixes and the tree's, found by their prefix, also those whose server was
# lost.
set -euo pipefail
action=$1
tree=$(cd "$2" && pwd)
lanes="$tree/lanes"
export WINEDEBUG=-all
here=$(cd "$(dirname "$0")" && pwd)
source "$here/display.sh"
source "$here/wine-facts.sh"

# Copies the tree's prefix into lane $1 where the lane has none or an older one, then starts the
# lane's server and desktop process.
start_lane() {
  local lane="$lanes/$1" base="$tree/wineprefix"
  : >"$lane/wine-session.log"
  if [ ! -f "$lane/wineprefix/pelmora-prefix-whole" ] ||
    [ "$base/pelmora-prefix-whole" -nt "$lane/wineprefix/pelmora-prefix-whole" ]; then
    pelmora_end_prefix "$lane/wineprefix" || true
    rm -rf "$lane/wineprefix"
    pelmora_copy_prefix "$base" "$lane/wineprefix"
  fi
  start_server "$1"
}

# Writes the PID and start time of the server of lane $1 into the lane's folder; status 1 when
# no server of the lane's prefix runs.
record_server() {
  local lane="$lanes/$1" pid tries=50
  rm -f "$lane/wineserver.pid" "$lane/wineserver.started"
  # The server that `wineserver -p` left may take a moment to show as one on a loaded machine
  # (a process that has not yet started its program has another's name): up to 5 s.
  while [ $tries -gt 0 ]; do
    for pid in $(pelmora_prefix_processes "$lane/wineprefix" wineserver); do
      # Not a wineserver -w or -k of someone waiting for it.
      if ! tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | grep -qx -e -w -e -k; then
        pelmora_process_started "$pid" >"$lane/wineserver.started"
        echo "$pid" >"$lane/wineserver.pid"
        return 0
      fi
    done
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# Starts lane $1's server and desktop process, whose output goes to the lane's log.
start_server() {
  local log="$lanes/$1/wine-session.log"
  local step="wineserver -p"
  # shellcheck disable=SC2015 # the block after || is for a failure of any step
  WINEPREFIX="$lanes/$1/wineprefix" wineserver -p >>"$log" 2>&1 </dev/null 7>&- &&
    step="recording the server's PID" && record_server "$1" &&
    step="$tree/wine-run rundll32.exe user32.dll,GetDesktopWindow (lane $1)" &&
    PELMORA_LANE=$1 "$tree/wine-run" rundll32.exe user32.dll,GetDesktopWindow >>"$log" 2>&1 \
      </dev/null 7>&- || {
    local status=$?
    cat "$log"
    echo "wine-session.sh: lane $1 of $tree did not start: \"$step\" ended with $status (its" \
      "output is above)" >&2
    return 1
  }
}

# Whether the server recorded for lane $1 still runs: its PID has the start time recorded.
server_runs() {
  local lane="$lanes/$1"
  [ -s "$lane/wineserver.pid" ] && [ "$(pelmora_process_started "$(cat "$lane/wineserver.pid")")" = \
    "$(cat "$lane/wineserver.started" 2>/dev/null)" ]
}

# Stops every lane's server and display, and the server of the tree's own prefix.
stop_lanes() {
  local lane
  # All at once: a server takes a moment to end.
  for lane in "$lanes"/*/; do
    [ -d "$lane" ] || continue
    (
      if ! pelmora_end_prefix "${lane%/}/wineprefix"; then
        echo "wine-session.sh: Wine processes of ${lane%/}/wineprefix still run after SIGKILL:" \
          "$(pelmora_prefix_processes "${lane%/}/wineprefix" | paste -sd ' ')" >&2
      fi
      rm -f "$lane/wineserver.pid" "$lane/wineserver.started"
      pelmora_stop_display "$lane"
    ) &
  done
  # Under the prefix's lock, which a wine-run holds while it makes the prefix: a making beside
  # the stage (the release check's) is not ended half-way.
  (
    flock 9
    pelmora_end_prefix "$tree/wineprefix"
  ) 9>"$tree/wineprefix.lock" || true
  wait
  rm -f "$lanes/resources.json" "$lanes/started-by"
}

# Whether the lanes of the tree run: their list is written and lane 0's display is the one its
# files name.
lanes_run() {
  [ -f "$lanes/resources.json" ] && pelmora_display_runs "$lanes/0"
}

# Runs `$2 N` for the lanes N from 0 to $1 - 1, all at once; fails where any of them failed.
for_each_lane_at_once() {
  local count=$1 action=$2 lane pid failed=0 pids=()
  for lane in $(seq 0 $((count - 1))); do
    "$action" "$lane" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || failed=1
  done
  return $failed
}

# Starts lane $1's display.
start_display() {
  pelmora_start_display "$lanes/$1"
}

start_lanes() {
  count=$1
  # What an interrupted run left.
  stop_lanes
  mkdir -p "$lanes"
  if ! for_each_lane_at_once "$count" start_display; then
    echo "wine-session.sh: a virtual display of $tree's lanes did not start (above)" >&2
    exit 1
  fi
  # The tree's prefix, made on first use on lane 0's display; then that server ends. A launcher
  # of 32-bit programs starts nothing and ends with 77 where the machine's answer is no.
  local log="$tree/wine-session.log"
  pelmora_ask_32bit "$here/runs-32bit.sh"
  : >"$log"
  status=0
  PELMORA_LANE='' CTEST_RESOURCE_GROUP_0_LANES='' DISPLAY=$(cat "$lanes/0/display") \
    "$tree/wine-run" cmd.exe /c exit 0 >>"$log" 2>&1 </dev/null || status=$?
  if [ $status -eq 77 ] && [ "$pelmora_32bit" = no ]; then
    echo "wine-session.sh: no Wine session for $tree: $pelmora_32bit_reason"
  else
    step="$tree/wine-run cmd.exe /c exit 0"
    if [ $status -eq 0 ]; then
      step="wineserver -w" && WINEPREFIX="$tree/wineprefix" wineserver -w >>"$log" 2>&1 \
        </dev/null || status=$?
    fi
    if [ $status -ne 0 ]; then
      cat "$log"
      echo "wine-session.sh: the Wine session of $tree did not start: \"$step\" ended with" \
        "$status (its output is above)" >&2
      exit 1
    fi
    for_each_lane_at_once "$count" start_lane || exit 1
  fi
  {
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"lanes": ['
    for lane in $(seq 0 $((count - 1))); do
      [ "$lane" -eq 0 ] || printf ', '
      printf '{"id": "%s", "slots": 1}' "$lane"
    done
    printf ']}]}\n'
  } >"$lanes/resources.json"
}

case "$action" in
  start)
    start_lanes "$3"
    echo stage >"$lanes/started-by"
    ;;
  stop)
    stop_lanes
    ;;
  start-by-hand)
    if lanes_run; then
      echo "wine-session.sh: $tree's lanes run already ($(cat "$lanes/started-by" 2>/dev/null))"
    else
      # As many as the cores this process may use; PELMORA_LANES counts only for the stage.
      count=$(pelmora_at_least_lanes "$(nproc)")
      start_lanes "$count"
      echo hand >"$lanes/started-by"
      echo "wine-session.sh: started $count lanes for $tree's tests"
    fi
    ;;
  stop-by-hand)
    if [ "$(cat "$lanes/started-by" 2>/dev/null)" = hand ]; then
      stop_lanes
      echo "wine-session.sh: stopped $tree's lanes"
    fi
    ;;
  restart-lane)
    # One restart of a lane at a time: two programs of a lane that lost its server both ask for
    # one, and the second finds the first's server running (descriptor 7, which no Wine process
    # inherits, holds the lock).
    exec 7>"$lanes/$3/restart.lock"
    flock 7
    if ! server_runs "$3"; then
      pelmora_end_prefix "$lanes/$3/wineprefix" || true
      start_server "$3"
    fi
    ;;
  *)
    echo "wine-session.sh: '$action' is not start, stop, start-by-hand, stop-by-hand or" \
      "restart-lane" >&2
    exit 2
    ;;
esac
