# shellcheck shell=bash
# Sourced: starts a virtual X display for Windows programs under Wine (rig/wine/display.sh), unless
# one is set, and stops it when the sourcing shell exits; pelmora_virtual_display then names the
# display's folder, a temporary one. A display that does not start ends the sourcing with status
# 1 and a line saying so.
if [ -z "${DISPLAY:-}" ]; then
  # shellcheck source=SCRIPTDIR/display.sh
  source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
  pelmora_virtual_display=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-display.XXXXXX") || return 1
  trap 'pelmora_stop_display "$pelmora_virtual_display"; rm -rf "$pelmora_virtual_display"' EXIT
  pelmora_start_display "$pelmora_virtual_display" || return 1
  DISPLAY=$(cat "$pelmora_virtual_display/display")
  export DISPLAY
fi
