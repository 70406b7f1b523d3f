#!/usr/bin/env bash
# Starts Wine's server and desktop process of a build tree's prefix for a whole test run, or stops
# them: tools/wine-session.sh start|stop TREE. Started by one of the tests instead, they would
# inherit that test's output pipes and hold it open, as CTest sees it, until the last test ends.
# A failing start ends with the failing command's own output and a line naming it. Where the
# tree's programs are 32-bit and the machine cannot run them, no session starts: the start says
# so and succeeds, and the tree's tests that start them report as skipped.
set -euo pipefail
action=$1
tree=$(cd "$2" && pwd)
export WINEPREFIX="$tree/wineprefix"
case "$action" in
  start)
    # The server and the desktop outlive this script: their output goes to a file, not to the
    # caller's pipes. The prefix and its settings are made on first use, then that server ends.
    log="$tree/wine-session.log"
    : >"$log"
    status=0
    "$tree/wine-run" cmd.exe /c exit 0 >>"$log" 2>&1 </dev/null || status=$?
    if [ $status -eq 77 ] && grep -q '^wine-run: skipped: ' "$log"; then
      echo "wine-session.sh: no Wine session for $tree: $(sed -n 's/^wine-run: skipped: //p' "$log")"
      exit 0
    fi
    step="$tree/wine-run cmd.exe /c exit 0"
    if [ $status -eq 0 ]; then
      step="wineserver -w" && wineserver -w >>"$log" 2>&1 </dev/null &&
        step="wineserver -p" && wineserver -p >>"$log" 2>&1 </dev/null &&
        step="$tree/wine-run rundll32.exe user32.dll,GetDesktopWindow" &&
        "$tree/wine-run" rundll32.exe user32.dll,GetDesktopWindow >>"$log" 2>&1 </dev/null ||
        status=$?
    fi
    if [ $status -ne 0 ]; then
      cat "$log"
      echo "wine-session.sh: the Wine session of $tree did not start: \"$step\" ended with" \
        "$status (its output is above)" >&2
      exit 1
    fi
    ;;
  stop)
    wineserver -k 2>/dev/null || true
    ;;
  *)
    echo "wine-session.sh: '$action' is neither start nor stop" >&2
    exit 2
    ;;
esac
