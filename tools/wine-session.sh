#!/usr/bin/env bash
# Starts the lanes of a build tree for a whole test run, or stops them:
#   tools/wine-session.sh start TREE COUNT    tools/wine-session.sh stop TREE
# A lane is a virtual X display, a Wine prefix and a Wine server of its own, with the server's
# desktop process: a program in one lane sees no window of another's, as they share no server.
# Lane N lives in TREE/lanes/N (its display's name in display, the prefix in wineprefix); the
# lanes' list for CTest goes to TREE/lanes/resources.json (ctest --resource-spec-file), from
# which CTest hands each test a lane (CTEST_RESOURCE_GROUP_0_LANES), and the tree's wine-run runs
# the test's programs there. The tree's own prefix is made first; each lane's is a copy of it
# whose programs and libraries are hard links, remade when the tree's prefix is newer.
# Started by one of the tests instead, the servers and desktops would inherit that test's output
# pipes and hold it open, as CTest sees it, until the last test ends; so their output goes to
# files. A failing start ends with the failing command's own output and a line naming it. Where
# the tree's programs are 32-bit and the machine cannot run them, no lane starts: the start says
# so and succeeds, and the tree's tests that start them report as skipped.
set -euo pipefail
action=$1
tree=$(cd "$2" && pwd)
lanes="$tree/lanes"
export WINEDEBUG=-all

# The files of a prefix that Wine may write to, which each lane keeps a copy of its own of: all
# but the programs, libraries, drivers, fonts and tables that wineboot alone writes.
lane_owned_files() {
  find "$1" -type f ! \( -name '*.dll' -o -name '*.exe' -o -name '*.drv' -o -name '*.sys' \
    -o -name '*.ocx' -o -name '*.cpl' -o -name '*.acm' -o -name '*.ax' -o -name '*.vxd' \
    -o -name '*.com' -o -name '*.ds' -o -name '*.tlb' -o -name '*.nls' -o -name '*.ttf' \) -print0
}

# Starts lane $1's display: Xvfb picks a free number itself and writes it once it listens.
start_display() {
  local lane="$lanes/$1"
  mkdir -p "$lane"
  rm -f "$lane/display" "$lane/display.number"
  # setsid: the display outlives this script and takes no signal meant for the caller's group.
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$lane/display.number" \
    >"$lane/xvfb.log" 2>&1 </dev/null &
  echo $! >"$lane/xvfb.pid"
}

# Waits for lane $1's display and writes its name.
await_display() {
  local lane="$lanes/$1"
  for _ in $(seq 300); do
    if [ -s "$lane/display.number" ]; then
      echo ":$(tr -d '\n' <"$lane/display.number")" >"$lane/display"
      return 0
    fi
    sleep 0.1
  done
  cat "$lane/xvfb.log"
  echo "wine-session.sh: the virtual display of lane $1 of $tree did not start (Xvfb gave no" \
    "display number in 30 s; its output is above)" >&2
  return 1
}

# Copies the tree's prefix into lane $1 where the lane has none or an older one, then starts the
# lane's server and desktop process.
start_lane() {
  local lane="$lanes/$1" base="$tree/wineprefix" log="$lanes/$1/wine-session.log"
  : >"$log"
  if [ ! -f "$lane/wineprefix/pelmora-prefix-whole" ] ||
    [ "$base/pelmora-prefix-whole" -nt "$lane/wineprefix/pelmora-prefix-whole" ]; then
    WINEPREFIX="$lane/wineprefix" wineserver -k >/dev/null 2>&1 || true
    rm -rf "$lane/wineprefix" "$lane/wineprefix.new"
    cp -al "$base" "$lane/wineprefix.new"
    (
      cd "$lane/wineprefix.new"
      lane_owned_files . | xargs -0 -r -n 200 sh -c 'for f; do cp -p "$f" "$f.copy" && mv "$f.copy" "$f"; done' sh
    )
    mv "$lane/wineprefix.new" "$lane/wineprefix"
  fi
  local step="wineserver -p"
  WINEPREFIX="$lane/wineprefix" wineserver -p >>"$log" 2>&1 </dev/null &&
    step="$tree/wine-run rundll32.exe user32.dll,GetDesktopWindow (lane $1)" &&
    PELMORA_LANE=$1 "$tree/wine-run" rundll32.exe user32.dll,GetDesktopWindow >>"$log" 2>&1 \
      </dev/null || {
    local status=$?
    cat "$log"
    echo "wine-session.sh: lane $1 of $tree did not start: \"$step\" ended with $status (its" \
      "output is above)" >&2
    return 1
  }
}

# Stops every lane's server and display, and the server of the tree's own prefix.
stop_lanes() {
  local lane pid
  for lane in "$lanes"/*/; do
    [ -d "$lane" ] || continue
    if [ -d "$lane/wineprefix" ]; then
      WINEPREFIX="$lane/wineprefix" wineserver -k >/dev/null 2>&1 || true
    fi
    if [ -f "$lane/xvfb.pid" ]; then
      # Only the display this lane started: the number may be another process's by now.
      pid=$(cat "$lane/xvfb.pid")
      if grep -qa '^Xvfb' "/proc/$pid/cmdline" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
      fi
      rm -f "$lane/xvfb.pid"
    fi
    rm -f "$lane/display" "$lane/display.number"
  done
  WINEPREFIX="$tree/wineprefix" wineserver -k >/dev/null 2>&1 || true
}

case "$action" in
  start)
    count=$3
    # What an interrupted run left.
    stop_lanes
    mkdir -p "$lanes"
    rm -f "$lanes/resources.json"
    for lane in $(seq 0 $((count - 1))); do
      start_display "$lane"
    done
    for lane in $(seq 0 $((count - 1))); do
      await_display "$lane"
    done
    # The tree's prefix, made on first use on lane 0's display; then that server ends.
    log="$tree/wine-session.log"
    : >"$log"
    status=0
    DISPLAY=$(cat "$lanes/0/display") "$tree/wine-run" cmd.exe /c exit 0 >>"$log" 2>&1 \
      </dev/null || status=$?
    skip=$(grep -m 1 '^skipped: the 32-bit Windows tests: ' "$log" || true)
    if [ $status -eq 77 ] && [ -n "$skip" ]; then
      echo "wine-session.sh: no Wine session for $tree: ${skip#skipped: the 32-bit Windows tests: }"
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
      pids=()
      for lane in $(seq 0 $((count - 1))); do
        start_lane "$lane" &
        pids+=($!)
      done
      failed=0
      for pid in "${pids[@]}"; do
        wait "$pid" || failed=1
      done
      [ $failed -eq 0 ] || exit 1
    fi
    {
      printf '{"version": {"major": 1, "minor": 0}, "local": [{"lanes": ['
      for lane in $(seq 0 $((count - 1))); do
        [ "$lane" -eq 0 ] || printf ', '
        printf '{"id": "%s", "slots": 1}' "$lane"
      done
      printf ']}]}\n'
    } >"$lanes/resources.json"
    ;;
  stop)
    stop_lanes
    ;;
  *)
    echo "wine-session.sh: '$action' is neither start nor stop" >&2
    exit 2
    ;;
esac
