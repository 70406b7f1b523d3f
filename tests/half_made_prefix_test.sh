#!/usr/bin/env bash
# A Wine prefix left half made is made again: the first wine-run is killed while wineboot makes
# the prefix, a file is left in what it made, and the next wine-run must make the prefix anew
# (the file gone), mark it whole, and run the program. A pass removes the prefix, a whole Wine
# installation that nothing else uses; a failure leaves it to be looked at.
#   half_made_prefix_test.sh WINE_RUN PREFIX
set -uo pipefail
wine_run=$1
prefix=$2
export WINEPREFIX=$prefix
whole="$prefix/pelmora-prefix-whole"

fail() {
  echo "FAILED: $1"
  wineserver -k >/dev/null 2>&1
  exit 1
}

wineserver -k >/dev/null 2>&1
rm -rf "$prefix" "$prefix.log"
work=$(dirname "$prefix")
# In a process group of its own, so that the whole of it, wineboot and all, can be killed at once.
set -m
"$wine_run" cmd.exe /c exit 0 </dev/null >"$work/first.txt" 2>&1 &
first=$!
set +m
for _ in $(seq 1200); do
  [ -d "$prefix/drive_c" ] && break
  if ! kill -0 $first 2>/dev/null; then
    # A launcher of 32-bit programs on a machine without them: its line says so.
    cat "$work/first.txt"
    fail "the first wine-run ended before wineboot made drive_c"
  fi
  sleep 0.1
done
[ -d "$prefix/drive_c" ] || fail "wineboot made no drive_c in 120 s"
# (The shell's own notice of the killed job is not wanted.)
{
  kill -KILL -- -$first
  wait $first
} 2>/dev/null
# The server the killed wineboot had started.
wineserver -k >/dev/null 2>&1
sleep 1
[ -f "$whole" ] && fail "the prefix was whole before wineboot could be killed: nothing was shown"
touch "$prefix/left-by-the-killed-run"

status=0
"$wine_run" cmd.exe /c echo ran in the prefix </dev/null >"$work/next.txt" 2>&1 || status=$?
output=$(tr -d '\r' <"$work/next.txt")
wineserver -k >/dev/null 2>&1
[ $status -eq 0 ] || fail "the next wine-run ended with $status: $output"
[[ "$output" == *"ran in the prefix"* ]] || fail "cmd.exe did not run: '$output'"
[ -f "$whole" ] || fail "the next wine-run did not mark the prefix whole"
[ ! -e "$prefix/left-by-the-killed-run" ] || fail "the next wine-run took the half-made prefix for whole"
[ -f "$prefix/pelmora.reg" ] || fail "the prefix was made again without its settings"
echo "the half-made prefix was made again ($(cat "$whole")), and cmd.exe ran in it"
rm -rf "$prefix"
