# shellcheck shell=sh
# Sourced (POSIX sh): the lane of a program or a test: the one CTest handed it, or, for one that
# CTest handed none, as in a run of the tree's tests by hand (`ctest -j N`, without the Windows
# stage's resource file), one it takes itself.
#
#   pelmora_handed_lane VALUE   sets pelmora_lane to the lane of VALUE, what CTest hands a test
#                               in CTEST_RESOURCE_GROUP_<N>_LANES ("id:3,slots:1"); empty where
#                               VALUE is.
#   pelmora_take_lane LANES FD  waits until a lane of the folder LANES (rig/wine/wine-session.sh
#                               starts them) is held by nobody, takes it and sets pelmora_lane to
#                               its number. The lane is held by a lock on LANES/N/lock, open on
#                               descriptor FD (a digit) of the calling shell, until that shell
#                               closes FD or ends; whatever it starts that outlives it must not
#                               inherit FD. Status 1 when LANES holds no lane.
pelmora_handed_lane() {
  pelmora_lane=${1#id:}
  pelmora_lane=${pelmora_lane%%,*}
}

pelmora_take_lane() {
  pelmora_lane=
  ls -d "$1"/[0-9]*/ >/dev/null 2>&1 || return 1
  while :; do
    for pelmora_lane_dir in "$1"/[0-9]*/; do
      pelmora_lane_dir=${pelmora_lane_dir%/}
      eval "exec $2>\"\$pelmora_lane_dir/lock\""
      if flock -n "$2"; then
        pelmora_lane=${pelmora_lane_dir##*/}
        return 0
      fi
      eval "exec $2>&-"
    done
    sleep 0.2
  done
}
