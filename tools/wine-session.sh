#!/usr/bin/env bash
# Starts Wine's server and desktop process of a build tree's prefix for a whole test run, or stops
# them: tools/wine-session.sh start|stop TREE. Started by one of the tests instead, they would
# inherit that test's output pipes and hold it open, as CTest sees it, until the last test ends.
set -euo pipefail
action=$1
tree=$(cd "$2" && pwd)
export WINEPREFIX="$tree/wineprefix"
case "$action" in
  start)
    # Creates the prefix and its settings on first use, then lets that server end.
    "$tree/wine-run" cmd.exe /c exit 0 >/dev/null 2>&1 </dev/null
    wineserver -w
    wineserver -p >/dev/null 2>&1 </dev/null
    "$tree/wine-run" rundll32.exe user32.dll,GetDesktopWindow >/dev/null 2>&1 </dev/null
    ;;
  stop)
    wineserver -k 2>/dev/null || true
    ;;
esac
