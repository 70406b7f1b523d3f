# Sourced: starts a virtual X display for Windows programs under Wine, unless one is set, and
# stops it when the sourcing shell exits. A display that does not start ends the sourcing with
# status 1 and a line saying so.
if [ -z "${DISPLAY:-}" ]; then
  # Displays are picked one shell at a time, so that two main jobs started together (or another
  # clone's) never take the same number. (The Windows stage's lanes let Xvfb pick its own.)
  exec {pelmora_display_lock}>/tmp/.pelmora-display.lock
  flock "$pelmora_display_lock"
  for number in $(seq 90 140); do
    [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ] || break
  done
  Xvfb ":${number}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 {pelmora_display_lock}>&- &
  pelmora_xvfb=$!
  trap 'kill $pelmora_xvfb 2>/dev/null || true' EXIT
  export DISPLAY=":${number}"
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${number}" ] && break
    sleep 0.1
  done
  exec {pelmora_display_lock}>&-
  if [ ! -e "/tmp/.X11-unix/X${number}" ]; then
    echo "virtual-display.sh: the virtual display :${number} did not start (Xvfb made no socket" \
      "in 5 s)" >&2
    return 1
  fi
fi
