#!/bin/sh
# Runs a compiler, linker or checker in one of the test command's job slots: the builds and
# checks it runs side by side share PELMORA_JOB_SLOTS slots (files in the folder
# PELMORA_JOB_POOL), so that however many of them run at once, and however many jobs each asks
# of ninja or xargs, no more than that many compilers run together, which bounds their memory.
# Without a pool it runs the command at once. The build trees name it as their compiler and
# linker launcher (CMakeLists.txt), the static checks run clang-tidy through it.
#   rig/scripts/job-slot.sh COMMAND [ARGUMENTS...]
if [ -z "${PELMORA_JOB_POOL:-}" ] || [ -z "${PELMORA_JOB_SLOTS:-}" ]; then
  exec "$@"
fi
# One waiter at a time looks for a free slot; the others wait for the queue's lock, idle.
exec 8>>"$PELMORA_JOB_POOL/queue"
flock 8
while :; do
  slot=1
  while [ "$slot" -le "$PELMORA_JOB_SLOTS" ]; do
    # The slot's lock stays on descriptor 9, which the command and its own children (cc1plus, as,
    # ld) inherit, until the last of them ends.
    exec 9>>"$PELMORA_JOB_POOL/$slot"
    if flock -n 9; then
      exec 8>&-
      exec "$@"
    fi
    exec 9>&-
    slot=$((slot + 1))
  done
  sleep 0.05
done
