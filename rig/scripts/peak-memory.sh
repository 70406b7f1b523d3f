#!/usr/bin/env bash
# Runs a command and prints, when it ends, the peak of the memory the machine had in use while it
# ran (MemTotal less MemAvailable, sampled every half second), above what was in use at its
# start: the command's own peak, on a machine that runs nothing else meanwhile.
#   rig/scripts/peak-memory.sh COMMAND [ARGUMENTS...]
set -uo pipefail
used_mib() {
  awk '/^MemTotal:/ { total = $2 } /^MemAvailable:/ { available = $2 }
    END { print int((total - available) / 1024) }' /proc/meminfo
}
start=$(used_mib)
peak=$start
"$@" &
command=$!
while kill -0 $command 2>/dev/null; do
  now=$(used_mib)
  [ "$now" -gt "$peak" ] && peak=$now
  sleep 0.5
done
status=0
wait $command || status=$?
echo "peak-memory.sh: $((peak - start)) MiB at the peak above the $start MiB in use at the start" \
  "(exit status $status): $*" >&2
exit $status
