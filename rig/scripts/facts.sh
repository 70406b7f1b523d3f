# shellcheck shell=bash
# Reads src/editions/facts.txt, the facts that the code, CMake and the scripts share (its opening says
# the form), for a bash script run from the source root that sources this file: into the array
# curve_families the texts of the FAMILY lines, the curve families in list order, and into the
# associative array facts the text of every other line NAME=text, as facts[NAME].
# shellcheck disable=SC2034 # read by the scripts that source this file
declare -A facts=()
curve_families=()
while IFS= read -r fact_line || [ -n "$fact_line" ]; do
  # A copy whose lines end in CR LF reads as the file.
  fact_line=${fact_line%$'\r'}
  case "$fact_line" in
    '' | '#'*) ;;
    FAMILY=*) curve_families+=("${fact_line#FAMILY=}") ;;
    *=*) facts[${fact_line%%=*}]=${fact_line#*=} ;;
  esac
done <src/editions/facts.txt
unset fact_line
