# Sourced (POSIX sh, and by bash scripts under set -euo pipefail): the facts of running Windows
# programs under Wine that several scripts share, each written here once: what the machine's
# 32-bit answer means, the least number of lanes a tree gets, which processes are a prefix's Wine
# processes, the wait for them to end, and how a prefix is copied.
#
#   pelmora_ask_32bit ANSWER     runs the machine's answer (ANSWER: rig/wine/runs-32bit.sh, or a
#                                stand-in of a test) and sets pelmora_32bit to yes, no or unknown
#                                (the probe itself could not run), pelmora_32bit_line to its line
#                                and, where it is no, pelmora_32bit_reason to the line's reason.
#   pelmora_at_least_lanes N     prints N, or the least lane count where N is less (or no number).
#   pelmora_prefix_processes P [START]
#                                prints the PIDs of the Wine processes of the prefix P (the
#                                folder, as WINEPREFIX names it), one a line: its server, its
#                                services and desktop and its programs, found by the WINEPREFIX
#                                they started with, so also those whose server has gone; with
#                                START (wineserver) only those whose program's name starts so.
#   pelmora_end_prefix P         ends every Wine process of the prefix P: its server first, then,
#                                after 1 s, by SIGKILL whatever of it still runs (the processes its
#                                server ended are gone by then; what is left, no server reaches);
#                                0 when none is left.
#   pelmora_copy_prefix P COPY   makes COPY, which must not exist, a prefix of its own as P is:
#                                its programs, libraries and fonts hard links to P's, every file
#                                Wine may write a copy (made under COPY.new, then put in place).
#   pelmora_wait_for_prefix P    waits up to 60 s for the Wine processes of the prefix P to end of
#                                themselves (Wine's desktop and services end a moment after the
#                                last program), then ends the rest; a display may stop after it,
#                                which a Wine process still connected would take as "X connection
#                                to :N broken".
# shellcheck shell=sh

# A tree's lanes are never fewer than this: the test of two lanes needs two.
pelmora_least_lanes=2

# shellcheck disable=SC2034 # the answer is for the sourcing script
pelmora_ask_32bit() {
  pelmora_32bit_status=0
  pelmora_32bit_line=$(bash "$1") || pelmora_32bit_status=$?
  pelmora_32bit_reason=
  # runs-32bit.sh ends with 0 for yes and 3 for no; anything else is a probe that could not run.
  case $pelmora_32bit_status in
    0) pelmora_32bit=yes ;;
    3)
      pelmora_32bit=no
      pelmora_32bit_reason=${pelmora_32bit_line#32-bit programs: no: }
      ;;
    *) pelmora_32bit=unknown ;;
  esac
}

pelmora_at_least_lanes() {
  case $1 in
    '' | *[!0-9]*) echo $pelmora_least_lanes ;;
    *) if [ "$1" -ge $pelmora_least_lanes ]; then echo "$1"; else echo $pelmora_least_lanes; fi ;;
  esac
}

# A process is Wine's when its program is one of Wine's own (the loader, its preloader or the
# server, all named wine*); the shells and tools that run Wine carry WINEPREFIX too. One ls and
# one grep read every process's program and environment: a loop would start a reader a process.
pelmora_prefix_processes() {
  # shellcheck disable=SC2012 # the names are /proc/PID/exe, and only the links' targets are read
  pelmora_wine_environs=$(LC_ALL=C ls -l /proc/[0-9]*/exe 2>/dev/null | awk -v start="${2:-wine}" '
    {
      arrow = index($0, " -> ")
      if (arrow == 0) next
      program = substr($0, arrow + 4)
      sub(/.*\//, "", program)
      if (index(program, start) != 1) next
      link = substr($0, 1, arrow - 1)
      sub(/.* \/proc\//, "", link)
      sub(/\/exe$/, "", link)
      print "/proc/" link "/environ"
    }') || :
  [ -n "$pelmora_wine_environs" ] || return 0
  # shellcheck disable=SC2086 # one file a word
  grep -lzxF "WINEPREFIX=$1" $pelmora_wine_environs 2>/dev/null | sed 's|^/proc/||; s|/environ$||' ||
    :
}

pelmora_end_prefix() {
  WINEPREFIX=$1 timeout 10 wineserver -k >/dev/null 2>&1 || :
  pelmora_end_wait=10
  while [ -n "$(pelmora_prefix_processes "$1")" ]; do
    if [ $pelmora_end_wait -le 0 ]; then
      # shellcheck disable=SC2046 # one PID a word
      kill -KILL $(pelmora_prefix_processes "$1") 2>/dev/null || :
      sleep 0.5
      [ -z "$(pelmora_prefix_processes "$1")" ]
      return
    fi
    sleep 0.1
    pelmora_end_wait=$((pelmora_end_wait - 1))
  done
  return 0
}

# The files of a prefix that Wine may write to, which a copy keeps of its own: all but the
# programs, libraries, drivers, fonts and tables that wineboot alone writes.
pelmora_copy_prefix() {
  rm -rf "$2.new"
  cp -al "$1" "$2.new" || return 1
  # shellcheck disable=SC2016 # the inner shell expands its own "$f"
  find "$2.new" -type f ! \( -name '*.dll' -o -name '*.exe' -o -name '*.drv' -o -name '*.sys' \
    -o -name '*.ocx' -o -name '*.cpl' -o -name '*.acm' -o -name '*.ax' -o -name '*.vxd' \
    -o -name '*.com' -o -name '*.ds' -o -name '*.tlb' -o -name '*.nls' -o -name '*.ttf' \) -print0 |
    xargs -0 -r -n 200 sh -c 'for f; do cp -p "$f" "$f.copy" && mv "$f.copy" "$f"; done' sh &&
    mv "$2.new" "$2"
}

pelmora_wait_for_prefix() {
  WINEPREFIX=$1 timeout 60 wineserver -w >/dev/null 2>&1 || :
  pelmora_end_prefix "$1"
}
