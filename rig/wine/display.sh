# Sourced (POSIX sh): the one way this project starts and stops a virtual X display for Windows
# programs under Wine, used by the lanes, the trees' wine-run, the main job, the gallery and the
# benchmarks.
#
#   pelmora_start_display DIR   starts Xvfb, which takes the lowest display number no other X
#                               server holds (-displayfd: it binds the number's socket and lock
#                               itself, so two starters can never get the same one), and writes
#                               DIR/display (":N"), DIR/xvfb.pid and DIR/xvfb.started (the
#                               process's start time, which tells it from a later process with
#                               the same PID). Status 1, with a line and Xvfb's output on stderr,
#                               when no display listens within 30 s.
#   pelmora_display_runs DIR    status 0 when the display DIR's files name still runs: its PID
#                               (into pelmora_display_pid) still has the start time recorded
#                               there.
#   pelmora_stop_display DIR    ends the display DIR's files name, only if that process is still
#                               the one started there, and removes the files; 0 when nothing is
#                               left of it.
#
# The display runs in a session of its own (setsid), so that it takes no signal meant for the
# starter's process group, and its output goes to DIR/xvfb.log, so that it holds no pipe of the
# starter's open (CTest waits for a test's pipes to close).
# shellcheck shell=sh

# The start time of process $1, in clock ticks since boot (field 22 of /proc/PID/stat; the name
# in field 2 has no spaces for Xvfb and the Wine server); empty when there is no such process, or
# when it has ended and only its exit status is left (state Z, field 3): where the machine's first
# process collects no orphan's status, an ended daemon stays so.
pelmora_process_started() {
  awk '$3 != "Z" { print $22 }' "/proc/$1/stat" 2>/dev/null
}

pelmora_start_display() {
  pelmora_display_dir=$1
  mkdir -p "$pelmora_display_dir" || return 1
  rm -f "$pelmora_display_dir/display" "$pelmora_display_dir/display.number" \
    "$pelmora_display_dir/xvfb.pid" "$pelmora_display_dir/xvfb.started"
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$pelmora_display_dir/display.number" >"$pelmora_display_dir/xvfb.log" 2>&1 </dev/null &
  pelmora_display_pid=$!
  echo "$pelmora_display_pid" >"$pelmora_display_dir/xvfb.pid"
  pelmora_process_started "$pelmora_display_pid" >"$pelmora_display_dir/xvfb.started"
  pelmora_display_wait=300
  while [ "$pelmora_display_wait" -gt 0 ]; do
    if [ -s "$pelmora_display_dir/display.number" ]; then
      echo ":$(tr -d '\n' <"$pelmora_display_dir/display.number")" >"$pelmora_display_dir/display"
      return 0
    fi
    kill -0 "$pelmora_display_pid" 2>/dev/null || break
    sleep 0.1
    pelmora_display_wait=$((pelmora_display_wait - 1))
  done
  cat "$pelmora_display_dir/xvfb.log" >&2
  echo "display.sh: the virtual display in $pelmora_display_dir did not start (Xvfb gave no" \
    "display number in 30 s; its output is above)" >&2
  pelmora_stop_display "$pelmora_display_dir"
  return 1
}

# Whether the display DIR's files name still runs: its PID has the start time recorded there
# (after it ended, its PID may be another process's).
pelmora_display_runs() {
  [ -s "$1/xvfb.pid" ] || return 1
  pelmora_display_pid=$(cat "$1/xvfb.pid")
  [ -n "$pelmora_display_pid" ] &&
    [ "$(pelmora_process_started "$pelmora_display_pid")" = "$(cat "$1/xvfb.started" 2>/dev/null)" ]
}

pelmora_stop_display() {
  pelmora_display_dir=$1
  if pelmora_display_runs "$pelmora_display_dir"; then
    kill "$pelmora_display_pid" 2>/dev/null
  fi
  rm -f "$pelmora_display_dir/display" "$pelmora_display_dir/display.number" \
    "$pelmora_display_dir/xvfb.pid" "$pelmora_display_dir/xvfb.started"
  return 0
}
