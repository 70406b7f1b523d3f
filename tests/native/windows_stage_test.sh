#!/usr/bin/env bash
# The Windows stage of the test command (rig/wine/windows-tests.sh) with the probe's answer forced,
# on two trees in miniature (windows_stage_fixture/) whose launchers are the real ones and whose
# Wine is a stand-in: where the machine cannot run 32-bit programs, exactly the tests that start
# one are reported skipped, the stage says so first and last and succeeds, and a real failure in
# a test that still runs fails it; where it can, every test runs and a skipped one fails it.
# Every program runs in a lane of its tree, a prefix and display of the lane's own, and no Wine
# process of a lane runs on after the stage, not even one its server no longer reaches.
#   windows_stage_test.sh SOURCE WORK
set -uo pipefail
source_dir=$1
work=$2
reason="no 32-bit programs on this machine, as this test says"
failures=0
source "$source_dir/rig/wine/wine-facts.sh"

fail() {
  echo "FAILED: $case_name: $1"
  failures=$((failures + 1))
}

# The names of the tests of `file` (a CTest output) that ended as `state` (Skipped, Passed,
# Failed), sorted, on one line.
tests_in_state() {
  sed -n "s/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) \.* *\**$2 .*/\1/p" "$1" | sort | tr '\n' ' '
}

# name | probe answer | the test more (tree:name) | exit status | skipped | failed | tests ended
# (the 64-bit tree has cross_arch, scripted_test, unit_test and reads_files, the 32-bit one all
# but cross_arch, and each the lanes' wine_lanes_start and wine_lanes_stop, which find the
# stage's lanes and pass). In session_fails the stand-in wineboot fails: the 64-bit tree runs no
# test.
skipping="cross_arch scripted_test unit_test "
cases=(
  "cannot_all_pass|no||0|$skipping||11"
  "cannot_native_fails|no|win32:fails_native|1|$skipping|fails_native |12"
  "cannot_64bit_fails|no|win64:fails_64bit|1|$skipping|fails_64bit |12"
  "can_all_pass|yes||0|||11"
  "can_32bit_fails|yes|win64:fails_32bit|1||fails_32bit |12"
  "can_nothing_skipped|yes|win32:prints_skip_line|1|prints_skip_line ||12"
  "session_fails|no||1|scripted_test unit_test ||5"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r case_name answer extra expected_status expected_skipped expected_failed \
    expected_count <<<"$entry"
  dir="$work/$case_name"
  rm -rf "$dir"
  mkdir -p "$dir/rig/wine" "$dir/fake" "$dir/build"
  cp "$source_dir/rig/wine/windows-tests.sh" "$source_dir/rig/wine/wine-session.sh" \
    "$source_dir/rig/wine/display.sh" "$source_dir/rig/wine/runs-32bit.sh" \
    "$source_dir/rig/wine/wine-facts.sh" "$dir/rig/wine/"
  if [ "$answer" = no ]; then
    printf 'echo "32-bit programs: no: %s"\nexit 3\n' "$reason" >"$dir/rig/wine/probe-32bit.sh"
  else
    printf 'echo "32-bit programs: yes: as this test says"\n' >"$dir/rig/wine/probe-32bit.sh"
  fi
  # Wine's stand-ins: a server, which is a sleep under the server's name, one a prefix (-p
  # starts it, -k ends it, -w waits for it), and a loader that makes a prefix's files and
  # settings, echoes as cmd.exe does, runs the fixture's programs (fails.exe fails), noting the
  # prefix and display of each, and takes Wine's own for done. A program of lane 0 leaves a Wine
  # process behind that its server does not know of, as one whose server was lost.
  cp "$(command -v sleep)" "$dir/fake/wineserver64"
  cp "$(command -v sleep)" "$dir/fake/wine64"
  cat >"$dir/fake/wineserver" <<'SERVER'
#!/bin/sh
server="$WINEPREFIX.fake-server"
runs() { [ -s "$server" ] && kill -0 "$(cat "$server")" 2>/dev/null; }
case "$*" in
  *-k*) runs && kill "$(cat "$server")"; rm -f "$server" ;;
  *-w*) while runs; do sleep 0.1; done ;;
  *-p*) runs || { setsid "$(dirname "$0")/wineserver64" 3600 </dev/null >/dev/null 2>&1 &
    echo $! >"$server"; } ;;
esac
exit 0
SERVER
  cat >"$dir/fake/loader" <<'LOADER'
#!/bin/sh
case "$1" in
  wineboot.exe)
    if [ -e "${WINEPREFIX%/build/*}/wineboot-fails" ]; then
      echo "wineboot: nothing works here, as this test says"
      exit 1
    fi
    windows="$WINEPREFIX/drive_c/windows"
    mkdir -p "$windows/Fonts" "$windows/system32" "$windows/syswow64" &&
      touch "$WINEPREFIX/system.reg" "$windows/system32/kernel32.dll" \
        "$windows/syswow64/kernel32.dll" ;;
  reg.exe) echo '"IPAPGothic"' >>"$WINEPREFIX/user.reg" ;;
  *cmd.exe)
    # "cmd.exe /c echo TEXT", by which the launcher sees that a new prefix runs programs.
    if [ "$2 $3" = "/c echo" ]; then
      shift 3
      echo "$@"
    fi ;;
  fails.exe) exit 1 ;;
  program*.exe)
    case $WINEPREFIX in
      */lanes/0/wineprefix) setsid "$(dirname "$0")/wine64" 3600 </dev/null >/dev/null 2>&1 & ;;
    esac
    echo "$1 $WINEPREFIX $DISPLAY" >>"${WINEPREFIX%/build/*}/runs.txt"
    echo "ran $1" ;;
esac
LOADER
  chmod +x "$dir/fake/wineserver" "$dir/fake/loader"
  [ "$case_name" = session_fails ] && touch "$dir/wineboot-fails"
  for arch in win32 x64; do
    tree=win64
    [ $arch = win32 ] && tree=win32
    more=
    [ "${extra%%:*}" = $tree ] && more=${extra#*:}
    if ! cmake -S "$source_dir/tests/native/windows_stage_fixture" -B "$dir/build/$tree" \
      -DARCH=$arch "-DLOADER=$dir/fake/loader" "-DPROBE=$dir/rig/wine/runs-32bit.sh" "-DEXTRA=$more" \
      >"$dir/configure-$tree.log" 2>&1; then
      cat "$dir/configure-$tree.log"
      fail "the fixture tree $tree does not configure"
      continue 2
    fi
  done

  export PATH="$dir/fake:$PATH"
  (cd "$dir" && bash rig/wine/runs-32bit.sh --fresh) >"$dir/top.txt" 2>&1
  status=0
  (cd "$dir" && PELMORA_LANES=2 bash rig/wine/windows-tests.sh build/win32 build/win64) \
    >"$dir/stage.txt" 2>&1 || status=$?
  PATH=${PATH#"$dir/fake:"}
  left=$(for prefix in "$dir"/build/win*/wineprefix "$dir"/build/win*/lanes/*/wineprefix; do
    pelmora_prefix_processes "$prefix"
  done)
  if [ -n "$left" ]; then
    fail "Wine processes of the lanes ran on after the stage: $(echo "$left" | paste -sd ' ')"
    # shellcheck disable=SC2086 # one PID a word
    kill $left 2>/dev/null
  fi

  if [ $status -ne "$expected_status" ]; then
    fail "the stage ended with $status, not $expected_status"
  fi
  skipped="$(tests_in_state "$dir/stage.txt" Skipped)"
  failed="$(tests_in_state "$dir/stage.txt" Failed)"
  passed="$(tests_in_state "$dir/stage.txt" Passed)"
  [ "$skipped" = "$expected_skipped" ] || fail "skipped: '$skipped', not '$expected_skipped'"
  [ "$failed" = "$expected_failed" ] || fail "failed: '$failed', not '$expected_failed'"
  # Everything else passed, in both trees: the tests of 64-bit programs and those that read files.
  ran=$(grep -c 'Test *#[0-9]*: ' "$dir/stage.txt")
  counted=$(($(wc -w <<<"$skipped $failed $passed")))
  [ "$ran" -eq "$counted" ] || fail "$ran tests ended, $counted of them as skipped, failed or passed"
  [ "$ran" -eq "$expected_count" ] || fail "$ran tests ended, not $expected_count"
  case "$case_name:$passed" in
    session_fails:reads_files\ wine_lanes_start\ wine_lanes_stop\  | *reads_files*reads_files*) ;;
    *) fail "the tests that read files did not pass in each tree that ran: passed '$passed'" ;;
  esac

  # Each program ran in one of its tree's two lanes, on a display of its own.
  while read -r program prefix display; do
    if ! [[ "$prefix" =~ ^$dir/build/win(32|64)/lanes/[01]/wineprefix$ ]] ||
      ! [[ "$display" =~ ^:[0-9]+$ ]]; then
      fail "$program ran in '$prefix' on display '$display', not in a lane of its tree"
    fi
  done < <(cat "$dir/runs.txt" 2>/dev/null)
  [ "$case_name" = session_fails ] || [ -s "$dir/runs.txt" ] || fail "no program ran"

  top=$(cat "$dir/top.txt")
  last=$(tail -n 1 "$dir/stage.txt")
  if [ "$answer" = no ]; then
    expected_top="32-bit programs: no: $reason"$'\n'"skipped: the 32-bit Windows tests: $reason"
    [ "$top" = "$expected_top" ] || fail "the first lines are '$top', not '$expected_top'"
    count=$(wc -w <<<"$expected_skipped")
    expected_last="skipped: the 32-bit Windows tests ($count): $reason"
    [ "$last" = "$expected_last" ] || fail "the last line is '$last', not '$expected_last'"
    grep -qx "wine-session.sh: no Wine session for $dir/build/win32: $reason" "$dir/stage.txt" ||
      fail "the 32-bit tree's session did not say why it did not start"
  else
    expected_top="32-bit programs: yes: as this test says"
    [ "$top" = "$expected_top" ] || fail "the first lines are '$top', not '$expected_top'"
    if grep -q '^skipped: ' "$dir/stage.txt"; then
      fail "a skip line where the machine runs 32-bit programs"
    fi
  fi
  # A failure ends with the line naming the tree it failed in.
  if [ "$case_name" = can_nothing_skipped ]; then
    [[ "$last" == "windows-tests.sh: 1 tests reported skipped, on a machine whose probe says "* ]] ||
      fail "the last line, '$last', does not refuse the skipped test"
  elif [ "$case_name" = session_fails ]; then
    # The failing command's own output, the line naming it, and the stage's lines.
    session="wine-session.sh: the Wine session of $dir/build/win64 did not start:"
    session="$session \"$dir/build/win64/wine-run cmd.exe /c exit 0\" ended with 1 (its output"
    for line in "wineboot: nothing works here, as this test says" \
      "$session is above)" \
      "windows-tests.sh: build/win64: its Wine session did not start, so none of its tests ran" \
      "windows-tests.sh: the Windows tests failed in build/win64 (their output is above)"; do
      grep -qxF "$line" "$dir/stage.txt" || fail "the stage did not say '$line'"
    done
  elif [ -n "$extra" ]; then
    tree=build/${extra%%:*}
    if ! grep -qx "windows-tests.sh: $tree: CTest reports failed tests (listed above)" \
      "$dir/stage.txt" ||
      ! grep -qx "windows-tests.sh: the Windows tests failed in $tree (their output is above)" \
        "$dir/stage.txt"; then
      fail "no line says the tests failed in $tree"
    fi
  fi
  echo "$case_name: exit status $status; skipped: ${skipped:-none}; failed: ${failed:-none}"
  if [ $failures -gt 0 ]; then
    echo "--- the stage said:"
    cat "$dir/top.txt" "$dir/stage.txt"
    exit 1
  fi
done
