#!/usr/bin/env bash
# This machine's one answer to whether it runs 32-bit programs, read by everything that starts
# them or reports them skipped: the test command, the Windows stage, the lanes, the trees'
# wine-run and the main job. The probe (rig/wine/probe-32bit.sh) runs once a boot, or when the test
# command asks afresh; its line is kept in build/32-bit-programs.txt after this boot's id, since a
# reboot may turn ia32 emulation on or off. The skip line, which says that the 32-bit tests were
# skipped, is written here alone: the launchers print it through --skip-line, and CTest (through
# rig/wine/wine_run.cmake) and the test command find it by its start, --skip-line-start.
#
#   bash rig/wine/runs-32bit.sh                  the probe's line: status 0 "32-bit programs: yes:
#                                            ...", 3 "32-bit programs: no: REASON", 1 "32-bit
#                                            programs: cannot tell: ..."
#   bash rig/wine/runs-32bit.sh --fresh          the probe run afresh: its line, then the skip line
#                                            where they cannot run; the same statuses
#   bash rig/wine/runs-32bit.sh --skip-line [N]  where they cannot run, the skip line: it says the
#                                            32-bit tests (N of them) were skipped, why, and how
#                                            to get them back; nothing where they run
#   bash rig/wine/runs-32bit.sh --skip-line-start
#                                            the text every skip line starts with; no probe
#                                            runs
set -uo pipefail
skipped="skipped: the 32-bit Windows tests"
mode=${1:-}
if [ "$mode" = --skip-line-start ]; then
  echo "$skipped"
  exit 0
fi

here=$(cd "$(dirname "$0")" && pwd)
answer="$here/../../build/32-bit-programs.txt"
boot=$(cat /proc/sys/kernel/random/boot_id 2>/dev/null || echo unknown)

line=
if [ "$mode" != --fresh ] && [ -f "$answer" ] && [ "$(sed -n 1p "$answer")" = "boot $boot" ]; then
  line=$(sed -n 2p "$answer")
fi
if [ -z "$line" ]; then
  line=$(bash "$here/probe-32bit.sh")
  # A probe that could not run says nothing lasting: the next reader asks again.
  case "$line" in
    "32-bit programs: yes: "* | "32-bit programs: no: "*)
      mkdir -p "$(dirname "$answer")"
      printf 'boot %s\n%s\n' "$boot" "$line" >"$answer.$$" && mv "$answer.$$" "$answer"
      ;;
  esac
fi

case "$mode" in
  --skip-line)
    case "$line" in
      "32-bit programs: no: "*)
        echo "$skipped${2:+ ($2)}: ${line#32-bit programs: no: }"
        ;;
    esac
    exit 0
    ;;
esac
echo "$line"
[ "$mode" = --fresh ] && bash "$0" --skip-line
case "$line" in
  "32-bit programs: yes: "*) exit 0 ;;
  "32-bit programs: no: "*) exit 3 ;;
  *) exit 1 ;;
esac
