#!/usr/bin/env bash
# A Wine prefix is used only when whole, and made whole again when it is not, in one of three
# ways a making goes wrong:
#   killed_wineboot  the first wine-run is killed, with its wineboot, while the prefix is made; a
#                    file is left in what it made, and the next wine-run must make the prefix
#                    anew (the file gone);
#   killed_install   the install pass that copies the prefix's libraries (wine.inf's
#                    DefaultInstall, a rundll32 of its own) is killed as soon as it starts, and
#                    wineboot still says the prefix "has been updated"; the same wine-run must
#                    find what it lacks and make it again;
#   lost_kernel32    a whole prefix loses system32/kernel32.dll, as one whose libraries were
#                    never copied; the next wine-run must find it and make the prefix again;
#   lost_user32      the same with system32/user32.dll, which every window needs and the loader
#                    finds missing only when a program imports it: the prefix's mark lists it;
#   unlisted_user32  user32.dll lost from the prefix and from its mark's list too, so that only
#                    Wine's loader sees it: the next wine-run must show the loader's line naming
#                    it, make the prefix again and run the program once more.
# The whole prefix of the lost_* and unlisted_* cases is a copy of the tree's own (TREE_PREFIX),
# its files hard links but for the registry, which Wine writes, where that one is whole;
# otherwise the launcher makes it first.
# Each time the program must then run, the prefix be marked whole with its settings, and no
# process that outlives the launcher hold the prefix's lock (a lingering Wine server must not
# keep the next wine-run waiting). A pass removes the prefix, a whole Wine installation that
# nothing else uses; a failure leaves it to be looked at.
#   half_made_prefix_test.sh WINE_RUN PREFIX CASE [TREE_PREFIX]
set -uo pipefail
wine_run=$1
prefix=$2
case_name=$3
tree_prefix=${4:-}
export WINEPREFIX=$prefix
whole="$prefix/pelmora-prefix-whole"
work=$(dirname "$prefix")
mkdir -p "$work"

fail() {
  echo "FAILED: $case_name: $1"
  wineserver -k >/dev/null 2>&1
  exit 1
}

# The PIDs of the processes of this prefix whose command line holds $1.
processes_of_prefix() {
  local pid
  for pid in $(pgrep -f "$1"); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$prefix" && echo "$pid"
  done
}

# Runs the launcher once, into $work/$1.txt; its status into run_status.
run_once() {
  run_status=0
  "$wine_run" cmd.exe /c echo ran in the prefix </dev/null >"$work/$1.txt" 2>&1 || run_status=$?
}

# The run of $1.txt made the prefix whole, ran the program and left the lock free.
expect_whole_and_ran() {
  local output
  output=$(tr -d '\r' <"$work/$1.txt")
  [ $run_status -eq 0 ] || fail "the $1 wine-run ended with $run_status: $output"
  [[ "$output" == *"ran in the prefix"* ]] || fail "cmd.exe did not run: '$output'"
  [ -f "$whole" ] || fail "the $1 wine-run did not mark the prefix whole"
  if [ ! -f "$prefix/pelmora.reg" ] || ! grep -qs IPAPGothic "$prefix/user.reg"; then
    fail "the prefix was made again without its settings"
  fi
  flock -n "$prefix.lock" true ||
    fail "a process that outlived the $1 wine-run holds the prefix's lock"
}

wineserver -k >/dev/null 2>&1
rm -rf "$prefix" "$prefix.log"
case $case_name in
  killed_wineboot)
    # In a process group of its own, so that the whole of it, wineboot and all, can be killed at
    # once.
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
    run_once next
    expect_whole_and_ran next
    [ ! -e "$prefix/left-by-the-killed-run" ] ||
      fail "the next wine-run took the half-made prefix for whole"
    ;;
  killed_install)
    "$wine_run" cmd.exe /c echo ran in the prefix </dev/null >"$work/first.txt" 2>&1 &
    first=$!
    killed=
    for _ in $(seq 1200); do
      killed=$(processes_of_prefix 'InstallHinfSection DefaultInstall')
      [ -n "$killed" ] && break
      kill -0 $first 2>/dev/null || break
      sleep 0.02
    done
    if [ -z "$killed" ]; then
      cat "$work/first.txt"
      fail "no install pass of this prefix was seen to kill"
    fi
    # shellcheck disable=SC2086 # one PID a word
    kill -KILL $killed 2>/dev/null
    run_status=0
    wait $first || run_status=$?
    expect_whole_and_ran first
    grep -q "lacks .*: making it again (attempt 2 of 3)" "$work/first.txt" ||
      fail "the wine-run did not say what the prefix lacked: $(cat "$work/first.txt")"
    ;;
  lost_* | unlisted_*)
    library=${case_name#*_}.dll
    if [ -n "$tree_prefix" ] && [ -f "$tree_prefix/pelmora-prefix-whole" ]; then
      cp -al "$tree_prefix" "$prefix" || fail "the tree's prefix could not be copied"
      for file in "$prefix"/*.reg; do
        if ! cp -p "$file" "$file.copy" || ! mv "$file.copy" "$file"; then
          fail "$file could not be copied"
        fi
      done
    else
      run_once first
      expect_whole_and_ran first
    fi
    wineserver -k >/dev/null 2>&1
    rm -f "$prefix/drive_c/windows/system32/$library"
    if [ "${case_name%%_*}" = unlisted ]; then
      # A new file, not the tree's through the hard link.
      sed -i "\|^system32/$library\$|d" "$whole"
      expected=("Library $library (which is needed by" "Wine's loader found no $library"
        "lacks system32/$library, which Wine's loader did not find: making it again")
    else
      expected=("lacks system32/$library: making it again")
    fi
    run_once next
    expect_whole_and_ran next
    for line in "${expected[@]}"; do
      grep -qF "$line" "$work/next.txt" ||
        fail "the next wine-run did not say '$line': $(cat "$work/next.txt")"
    done
    [ -f "$prefix/drive_c/windows/system32/$library" ] || fail "$library was not made again"
    ;;
  *)
    fail "no such case"
    ;;
esac
wineserver -k >/dev/null 2>&1
echo "$case_name: the prefix was made whole again ($(cat "$whole")), and cmd.exe ran in it"
rm -rf "$prefix" "$prefix.log"
