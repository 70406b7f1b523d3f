#!/usr/bin/env bash
# Prints the release's date, the one time every time stamp of the build's outputs is, in seconds
# since 1970: SOURCE_DATE_EPOCH where it is set; else, in a clone, the last commit's time; else,
# in a source archive of a commit, that commit's time, which `git archive` writes into this file
# (.gitattributes marks it export-subst). rig/scripts/release.sh, rig/scripts/verify-release.sh and the
# build's configuration (cmake/plugin_code.cmake) all take it from here, so that a clone and an
# archive of one commit give the same bytes.
#
#   bash rig/scripts/source-date.sh [NAME]
#
# Where none of the three is there, it says how to set SOURCE_DATE_EPOCH, its message beginning
# with NAME (default source-date.sh), and ends with 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd -P)
name=${1:-source-date.sh}

# git archive puts the archived commit's time in place of this text; in a clone it stays as it
# is written, which is no number.
# shellcheck disable=SC2016 # the text git archive looks for, not an expansion
archived='$Format:%ct$'

if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  if ! [[ $SOURCE_DATE_EPOCH =~ ^[0-9]+$ ]]; then
    echo "$name: SOURCE_DATE_EPOCH must be a whole number of seconds, not '$SOURCE_DATE_EPOCH'" >&2
    exit 1
  fi
  echo "$SOURCE_DATE_EPOCH"
  exit 0
fi
# Only a repository whose top is this folder: an unpacked archive that sits inside another
# repository's work tree must not take that repository's last commit.
if [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
  committed=$(git -C "$root" log -1 --format=%ct 2>/dev/null) || committed=
  if [[ $committed =~ ^[0-9]+$ ]]; then
    echo "$committed"
    exit 0
  fi
fi
if [[ $archived =~ ^[0-9]+$ ]]; then
  echo "$archived"
  exit 0
fi
echo "$name: no date for the release: SOURCE_DATE_EPOCH is not set, and $root is neither a" \
  "clone with a commit nor a source archive made by git archive. Set it to the time of the" \
  "commit these sources are from, as its clone prints it with \`git log -1 --format=%ct\`:" \
  "SOURCE_DATE_EPOCH=<that time> bash rig/scripts/$name" >&2
exit 1
