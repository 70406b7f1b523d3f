#!/usr/bin/env bash
# The main job: builds both editions' plug-in DLLs for both architectures, then runs one edition's
# DLL of one architecture in that architecture's stand-in host under Wine on a virtual display, as
# the modeller would: the host starts the plug-in and runs its create command; the dialog opens
# with its defaults, takes the values given here, and is confirmed. The new object is written as
# an OBJ file and as a picture of it that the project's gallery tool draws from that file, and the
# dialog, as it was just before OK, as a PNG picture, all into out/. It installs the packages the
# build lacks first (rig/scripts/install-packages.sh), and builds the release ZIP
# (rig/scripts/release.sh) into out/ as well.
#
#   bash tools/main.sh [OPTION...]
#
# Its options are the lines of tools/main-options.txt, which usage() and help() below print; help()
# says what each means and what the exit statuses are. The build prints one line a step; its whole
# log goes to out/build.log, shown in full when a step fails. Each output is written into a folder
# of this run's own inside out/ and moved into place only once it is whole, so that a run that
# cannot write out/ leaves the last run's files as they were.
set -euo pipefail
cd "$(dirname "$0")/.."

# Until the options are read, a fault ends the job as a wrong option does, with nothing built.
fault_status=2
# Any command that fails still leaves a line naming it.
trap 'status=$?; echo "main.sh: \"$BASH_COMMAND\" failed (exit status $status)" >&2; exit $fault_status' ERR

# The facts the dialog and the job share (src/editions/facts.txt): the curve families, the texts
# the dialog's fields first hold, and its labels, so that what the job says of a field uses the
# label the dialog shows.
declare -A facts=()
curve_families=()
# shellcheck disable=SC1091 # a file of the source tree, read from its root; shellcheck -x follows it
source rig/scripts/facts.sh
turns_label=${facts[ENGLISH_DIALOG_TURNS_LABEL]}
divisions_label=${facts[ENGLISH_DIALOG_DIVISIONS_LABEL]}
rise_label=${facts[DIALOG_RISE_LABEL]}
theta_label=${facts[DIALOG_THETA_LABEL]}
# The curve list's last entry.
last_family=$((${#curve_families[@]} - 1))

# The job's options, a row of tools/main-options.txt an index (its opening says what a row holds):
# the names, the kind, the value and the help of each.
option_names=()
option_kinds=()
option_values=()
option_helps=()
while IFS='|' read -r names kind value text || [ -n "$names" ]; do
  case "$names" in
    '' | '#'*) continue ;;
  esac
  option_names+=("$names")
  option_kinds+=("$kind")
  option_values+=("$value")
  option_helps+=("${text%$'\r'}")
done <tools/main-options.txt

# The row of the option named WORD, into `row`; status 1 when WORD names none.
find_option() {
  local i name names
  for i in "${!option_names[@]}"; do
    read -ra names <<<"${option_names[i]}"
    for name in "${names[@]}"; do
      if [ "$name" = "$1" ]; then
        row=$i
        return 0
      fi
    done
  done
  return 1
}

# A choice row's words, into the array `words`.
choice_words() {
  read -ra words <<<"${option_values[$1]}"
}

# The words given, joined by spaces, in lines of at most 100 bytes: the first after PREFIX, the
# others after INDENT spaces. Bytes, not characters, so that the lines break alike in every locale.
wrapped() {
  local LC_ALL=C
  local prefix=$1 indent=$2
  shift 2
  local line=$prefix word started=""
  for word in "$@"; do
    if [ -n "$started" ] && [ $((${#line} + 1 + ${#word})) -gt 100 ]; then
      echo "$line"
      line="$(printf '%*s' "$indent" '')$word"
    elif [ -n "$started" ]; then
      line+=" $word"
    else
      line+=$word
      started=yes
    fi
  done
  echo "$line"
}

# TEXT in lines of at most 100 bytes, the first after PREFIX, the others after INDENT spaces.
wrapped_text() {
  local words
  read -ra words <<<"$3"
  wrapped "$1" "$2" "${words[@]}"
}

# The option of row ROW as the synopsis and the help write it: its names joined by JOINER, then
# its value ("--arch x64|win32", "--family K", "-h, --help").
option_form() {
  local names name joined
  read -ra names <<<"${option_names[$1]}"
  joined=${names[0]}
  for name in "${names[@]:1}"; do
    joined+="$2$name"
  done
  case "${option_kinds[$1]}" in
    flag) echo "$joined" ;;
    choice)
      choice_words "$1"
      local IFS='|'
      echo "$joined ${words[*]}"
      ;;
    *) echo "$joined ${option_values[$1]}" ;;
  esac
}

# The synopsis: every option of the table, each with its value.
usage() {
  local i items=()
  for i in "${!option_names[@]}"; do
    items+=("[$(option_form "$i" '|')]")
  done
  echo "usage:"
  wrapped "  bash tools/main.sh " 21 "${items[@]}"
}

# How the help and the refusals name the dialog's field NAME: "the field a", "the Turns field",
# and the rise field, which has no label of its own, by the texts on either side of it.
field_called() {
  case "$1" in
    turns) echo "the $turns_label field" ;;
    divisions) echo "the $divisions_label field" ;;
    rise) echo "the rise field, between \"$rise_label\" and \"$theta_label\"" ;;
    *) echo "the field $1" ;;
  esac
}

# The dialog's label of the field NAME, for the line that names a field left empty: a, b and c
# are their own labels. (The rise field has none; the texts on either side of it name it.)
field_label() {
  case "$1" in
    turns) echo "$turns_label" ;;
    divisions) echo "$divisions_label" ;;
    *) echo "$1" ;;
  esac
}

# The name of the field that the option of row ROW types into: its name without the dashes.
field_of() {
  echo "${option_names[$1]#--}"
}

# The text the dialog's field NAME first holds. Upper case by bytes: in some locales "i" has
# another capital.
first_text() {
  local LC_ALL=C
  echo "${facts[FIRST_${1^^}]}"
}

# What the option of row ROW takes, for the help and the lines that refuse it.
option_takes() {
  case "${option_kinds[$1]}" in
    choice)
      choice_words "$1"
      joined or "${words[@]}"
      ;;
    family) echo "a whole number from 0 to $last_family" ;;
    field)
      local field
      field=$(field_of "$1")
      case "$field" in
        rise) echo "the text to type into the dialog's field between \"$rise_label\" and \"$theta_label\"" ;;
        *) echo "the text to type into the dialog's $(field_label "$field") field" ;;
      esac
      ;;
  esac
}

# The help's line of the option of row ROW: its form, then what it does and its default.
option_help() {
  local form text
  form=$(option_form "$1" ', ')
  case "${option_kinds[$1]}" in
    choice)
      choice_words "$1"
      text="${option_helps[$1]} (default: ${words[0]})"
      ;;
    family)
      text="${option_helps[$1]}, $(option_takes "$1") (default: 0, Archimedean Duredu)"
      ;;
    field)
      local field
      field=$(field_of "$1")
      text="type T into $(field_called "$field") (default: $(first_text "$field"))"
      ;;
    *) text=${option_helps[$1]} ;;
  esac
  if [ ${#form} -gt 20 ]; then
    echo "  $form"
    wrapped_text "$(printf '%24s' '')" 24 "$text"
  else
    wrapped_text "$(printf '  %-20s  ' "$form")" 24 "$text"
  fi
}

# The synopsis, then what the job does, each option of the table, the rule of values and the exit
# statuses.
help() {
  local i names flags=()
  for i in "${!option_names[@]}"; do
    read -ra names <<<"${option_names[i]}"
    [ "${option_kinds[i]}" != flag ] || flags+=("${names[-1]}")
  done
  usage
  cat <<EOF

Builds both editions' plug-in DLLs for 32-bit and 64-bit Windows and the release ZIP, then runs
one DLL's create command in the stand-in host under Wine, on a virtual display, while a driver
plays the user on the dialog: it opens with its first values, takes the texts given here, and
OK is pressed. The new object goes to out/spiral-EDITION.obj and .png, the dialog to
out/dialog-EDITION.png, the host's report to out/standin-host-EDITION.txt.

options:
EOF
  for i in "${!option_names[@]}"; do
    option_help "$i"
  done
  cat <<EOF

A T is typed as a person types it, whatever it is; an empty T empties the field, and the
dialog's own rules decide what the text means. Of a T longer than $typed_bytes bytes, only its first
$typed_bytes are typed: the dialog's field reads far fewer, so the answer is that of the whole text.

Every option takes a value, the word after it, except $(joined and "${flags[@]}"). An option at the end
of the command line has no value, and is refused. The value is the next word, whatever that word
is: "--a --cancel" types "--cancel" into a and presses OK, and "--turns --divisions 8" types
"--divisions" into $turns_label and then finds "8", which it refuses with a line saying that
--turns took "--divisions" as its value.
"--a=2" gives no value: it is refused with the form to write, "--a 2".

exit status:
  0  the create command added an object; or, with --cancel, it added nothing
  1  a step failed, and the last line says which: out/ could not be written (it names the
     folder and the cause, and the last run's files stay as they were), the build, an OK the
     dialog refused with the warning beep (it names the cause), an OK that did nothing (it names
     the field left empty), the stand-in host or a tool
  2  a wrong option (the line before the usage names it), or --arch win32 on a machine
     that cannot run 32-bit programs; nothing was built
EOF
}

# Ends the job at a wrong option: one line naming it and what it takes (the words given, joined
# by spaces), then the usage.
refuse_option() {
  echo "main.sh: $*" >&2
  usage >&2
  exit 2
}

# The words after CONJUNCTION, as a list: "a", "a and b", "a, b and c".
joined() {
  local conjunction=$1
  shift
  local all=("$@")
  local last=${all[-1]}
  unset 'all[-1]'
  if [ ${#all[@]} -eq 0 ]; then
    echo "$last"
  else
    local IFS=,
    echo "${all[*]} $conjunction $last" | sed 's/,/, /g'
  fi
}

# WORD as a shell word, quoted only where the shell needs it, for a line that says what to write.
# The test is on bytes: in some locales a range such as A-Z takes in other letters.
shell_word() {
  local LC_ALL=C
  if [[ "$1" =~ ^[-A-Za-z0-9_.,:+/@%=]+$ ]]; then
    echo "$1"
  else
    local quote="'\\''"
    echo "'${1//\'/$quote}'"
  fi
}

# TEXT with its full-width digits (０ to ９, as an input method may give them) as ASCII digits.
ascii_digits() {
  local text=$1 digit
  local full=(０ １ ２ ３ ４ ５ ６ ７ ８ ９)
  for digit in 0 1 2 3 4 5 6 7 8 9; do
    text=${text//"${full[digit]}"/$digit}
  done
  echo "$text"
}

# The entry of the curve list that TEXT names, into `entry`: ASCII digits only, leading zeros
# read as the number they are ("0012" is 12); status 1 for any other text, or a number past the
# list's last entry. Only the bytes 0 to 9 are digits here, whatever the locale says: in some, a
# range such as 0-9 takes in "３", which shell arithmetic then cannot read.
family_entry() {
  case "$1" in
    '' | *[!0123456789]*) return 1 ;;
  esac
  local digits=$1
  while [ "${digits#0}" != "$digits" ]; do
    digits=${digits#0}
  done
  # Compared by length first, so that no number is too long for shell arithmetic.
  [ ${#digits} -le ${#last_family} ] && [ $((10#${digits:-0})) -le "$last_family" ] || return 1
  entry=$((10#${digits:-0}))
}

# A whole number with its thousands set apart by commas, as the job's lines write counts.
grouped() {
  local number=$1 groups=""
  while [ ${#number} -gt 3 ]; do
    groups=",${number: -3}$groups"
    number=${number:0:${#number}-3}
  done
  echo "$number$groups"
}

# The job types at most the first typed_bytes bytes of a field's text. The dialog's field reads
# only its first 63 bytes of the code page's text, and no character takes less than one there, so
# this start is read as the whole text is; typing all of a text of thousands of characters would
# take minutes, and one past Windows' 32,767 characters cannot reach the host's command line.
typed_bytes=256
# Into `start`, the first typed_bytes bytes of TEXT, less a UTF-8 character the cut would split,
# and into `start_bytes` their count; status 1 when TEXT is no longer than that.
text_start() {
  local LC_ALL=C
  [ ${#1} -gt $typed_bytes ] || return 1
  start=${1:0:typed_bytes}
  if [[ ${1:typed_bytes:1} == [$'\x80'-$'\xbf'] ]]; then
    while [[ ${start: -1} == [$'\x80'-$'\xbf'] ]]; do
      start=${start%?}
    done
    start=${start%?}
  fi
  start_bytes=${#start}
}

# How many characters TEXT has, counted by UTF-8's first bytes, in every locale alike.
characters() {
  printf %s "$1" | LC_ALL=C tr -d '\200-\277' | wc -c
}

# A value of the option of row ROW to show in a line that says what to write: a choice's
# default, the first entry of the curve list, a field's first text.
example_value() {
  case "${option_kinds[$1]}" in
    choice)
      choice_words "$1"
      echo "${words[0]}"
      ;;
    family) echo 0 ;;
    *) first_text "$(field_of "$1")" ;;
  esac
}

# The defaults: each choice's first word.
declare -A chosen=()
for row in "${!option_names[@]}"; do
  if [ "${option_kinds[row]}" = choice ]; then
    choice_words "$row"
    chosen[${option_names[row]}]=${words[0]}
  fi
done
values=()
ending=ok
family=0
# The notes on texts of which only the start is typed.
shortened=()
# The last text given for each field, by the field's name, to name a field left empty.
declare -A typed=()
# "--turns took '--divisions'" while the word before the current one was a value that looks like
# an option of the job, taken by the option before it.
took=""
while [ $# -gt 0 ]; do
  if ! find_option "$1"; then
    case "$1" in
      --*=*)
        option=${1%%=*}
        find_option "$option" ||
          refuse_option "unknown option '$1': the usage below lists the options"
        [ "${option_kinds[row]}" != flag ] ||
          refuse_option "$option takes no value: write $option, not '$1'"
        refuse_option "$option takes its value as the next word: write" \
          "$option $(shell_word "${1#*=}"), not '$1'"
        ;;
      -*) refuse_option "unknown option '$1': the usage below lists the options" ;;
    esac
    # A word left over because the option before it was taken as a value: that is the cause.
    if [ -n "$took" ]; then
      taker=${took%% *}
      find_option "$taker"
      refuse_option "$took as its value (an option takes the next word, whatever it is), so" \
        "'$1' is an unknown option: give $taker a value of its own, as in $taker" \
        "$(shell_word "$(example_value "$row")")"
    fi
    refuse_option "unknown option '$1': a value goes after its option, as in --turns $(shell_word "$1")"
  fi
  option=$1
  kind=${option_kinds[row]}
  if [ "$kind" = flag ]; then
    case "$option" in
      --cancel) ending=cancel ;;
      -h | --help)
        help
        exit 0
        ;;
    esac
    took=""
    shift
    continue
  fi
  # The next word is the value, whatever it is; only a last option has none.
  [ $# -ge 2 ] || refuse_option "$option takes $(option_takes "$row"), and none was given:" \
    "write its value after it, as in $option $(shell_word "$(example_value "$row")")"
  value=$2
  case "$kind" in
    choice)
      choice_words "$row"
      known=""
      for word in "${words[@]}"; do
        [ "$value" != "$word" ] || known=yes
      done
      if [ -z "$known" ]; then
        hint=$(joined or "${words[@]/#/$option }")
        refuse_option "$option takes $(option_takes "$row"), not '$value': write $hint"
      fi
      chosen[$option]=$value
      ;;
    family)
      if ! family_entry "$value"; then
        hint="write one of 0 to $last_family, as in --family 0"
        # Full-width digits read as the digits they stand for, where that is an entry.
        if [ "$(ascii_digits "$value")" != "$value" ] && family_entry "$(ascii_digits "$value")"; then
          hint="write --family $entry, in the digits 0 to 9, not full-width ones"
        fi
        refuse_option "$option takes $(option_takes "$row"), not '$value': $hint"
      fi
      family=$entry
      values+=("family=$family")
      ;;
    field)
      field=$(field_of "$row")
      text=$value
      if text_start "$value"; then
        text=$start
        shortened+=("$option is $(grouped "$(characters "$value")") characters long, far more than the dialog's field reads: its first $(grouped "$start_bytes") bytes are typed, which the field reads as the whole text")
      fi
      values+=("$field=$text")
      typed[$field]=$text
      ;;
  esac
  took=""
  find_option "$value" && took="$option took '$value'"
  shift 2
done
# A fault of the shell inside the loop leaves it at once: the words not read are its sign.
[ $# -eq 0 ] || refuse_option "the options from '$1' on were not read; nothing was built"
fault_status=1
arch=${chosen[--arch]}
edition=${chosen[--edition]}
case "$edition" in
  # As on a Western Windows, code page 1252, whatever this machine's own locale.
  english) dll=PelmoraEnglish.dll edition_locale=${facts[ENGLISH_LOCALE]} ;;
  # As on a Japanese Windows: the plug-in's Shift-JIS texts need code page 932.
  japanese) dll=PelmoraJapanese.dll edition_locale=${facts[JAPANESE_LOCALE]} ;;
esac
locale=(LANG="$edition_locale" LC_ALL="$edition_locale")
case "$arch" in
  x64) tree=build/win64 ;;
  win32) tree=build/win32 ;;
esac
# shellcheck disable=SC1091 # a file of the source tree, read from its root; shellcheck -x follows it
source rig/wine/wine-facts.sh
# The 32-bit host runs only where the machine runs 32-bit programs; elsewhere nothing is built.
if [ "$arch" = win32 ]; then
  pelmora_ask_32bit rig/wine/runs-32bit.sh
  if [ "$pelmora_32bit" = no ]; then
    echo "main.sh: this machine cannot run 32-bit programs ($pelmora_32bit_reason), so" \
      "not --arch win32; the 32-bit DLLs are built with the rest (build/win32/bin and the" \
      "release ZIP) for use on Windows" >&2
    exit 2
  fi
fi

# Where the outputs go, and this run's own folder inside it, where each output is written before
# it is moved into place whole.
out=$PWD/out
staging=""
# Set once the build has ended (its log is whole), once the stand-in host is started, and once
# this run's outputs are in place.
built=""
host_started=""
published=""
# The command that stops the display this job started (rig/wine/virtual-display.sh's own).
display_stop=""
# What to do where out/ cannot be written.
out_remedy="make out/ a folder you can write, with room to spare, and run the job again"

# On every way out: the Wine processes of the host's prefix end while the display this job
# started is still there; then the display stops, and what this run left unfinished in out/ goes.
# shellcheck disable=SC2317 # run by the EXIT trap
finish() {
  # Let Wine's processes end while the display this job started is still there.
  if [ -n "$host_started" ] && [ -n "${pelmora_virtual_display:-}" ]; then
    pelmora_wait_for_prefix "$PWD/$tree/wineprefix"
  fi
  eval "$display_stop"
  [ -z "$staging" ] || rm -rf "$staging"
}
trap finish EXIT
trap 'echo "main.sh: stopped by a signal; the last run'\''s files in out/ stay as they were" >&2
  exit 1' INT TERM HUP

# The cause that ends a tool's line on a failed write ("mkdir: cannot create directory 'out':
# Permission denied"): the text after the last ": " of its last line, its first letter small.
cause_of() {
  local LC_ALL=C
  local line=${1##*$'\n'}
  local cause=${line##*: }
  echo "${cause,}"
}

# Ends the job before building where out/ cannot be written: the folder, the cause (the words
# given) and what to do.
refuse_out() {
  echo "main.sh: out/ ($out) cannot be written: $*; nothing was built: $out_remedy" >&2
  exit 1
}

# Whether out/ takes a file of a mebibyte now (in this run's folder, and gone again); where it
# does not, the cause is printed.
probe_out() {
  local error status=0
  error=$(head -c 1048576 /dev/zero 2>&1 >"$staging/probe") || status=$?
  rm -f "$staging/probe"
  [ $status -eq 0 ] || cause_of "$error"
  return $status
}

# Ends the job at the output NAME that could not be written or put in place in out/: the cause,
# CAUSE or as a new write into out/ meets it, and what to do, REMEDY or out_remedy. What this run
# left unfinished goes (finish); the last run's files stay.
write_failed() {
  local cause=${2:-}
  [ -n "$cause" ] || cause=$(probe_out) || true
  echo "main.sh: out/$1 could not be written ($out/$1):" \
    "${cause:-the write failed, though out/ takes a file again now}; the last run's files stay" \
    "as they were: ${3:-$out_remedy}" >&2
  exit 1
}

# Ends the job where a folder stands in the place of this run's output NAME, which no rename can
# replace; nothing of this run is put in place.
refuse_folder_in_place() {
  if [ -d "$out/$1" ] && ! [ -L "$out/$1" ]; then
    write_failed "$1" "a folder of that name stands in its place" \
      "move that folder away, and run the job again"
  fi
}

# Moves this run's output NAME into out/, over the last run's, in one step.
publish() {
  local error
  refuse_folder_in_place "$1"
  error=$(mv -fT "$staging/$1" "$out/$1" 2>&1) || write_failed "$1" "$(cause_of "$error")"
}

# Puts the build's log and the host's outputs of this run in place, and removes those of the last
# run that this run did not make, so that out/ holds this run's alone. A folder in the place of
# any of them, or a last run's file that cannot go, stops it before the first is moved.
publish_run() {
  local name error names=(build.log "$obj_name" "$png_name" "$picture_name" "$report_name")
  published=yes
  for name in "${names[@]}"; do
    refuse_folder_in_place "$name"
  done
  for name in "${names[@]}"; do
    if ! [ -e "$staging/$name" ] && ! error=$(rm -f "$out/$name" 2>&1); then
      write_failed "$name" "the last run's file cannot be removed: $(cause_of "$error")"
    fi
  done
  for name in "${names[@]}"; do
    [ ! -e "$staging/$name" ] || publish "$name"
  done
}

# Ends the job at a failed step with the line that says so (the words given, joined by spaces),
# once this run's outputs are in place: the build's log, and what the host made.
fail() {
  if [ -n "$host_started" ] && [ -z "$published" ]; then
    publish_run
  elif [ -n "$built" ]; then
    publish build.log
  fi
  echo "main.sh: $*" >&2
  exit 1
}

# out/ must be a folder that takes files before anything is built.
if { [ -e out ] || [ -L out ]; } && ! [ -d out ]; then
  refuse_out "it is a file, not a folder"
fi
error=$(mkdir -p out 2>&1) || refuse_out "$(cause_of "$error")"
staging=$(mktemp -d "$out/.main-job.XXXXXX" 2>&1) || {
  error=$staging
  staging=""
  refuse_out "$(cause_of "$error")"
}
cause=$(probe_out) || refuse_out "$cause"

# The packages, then the four DLLs and the release ZIP: the steps' own lines ("step: ...")
# shown, everything into the log.
log=$staging/build.log
echo "installing the packages, building the three trees and the release ZIP:"
statuses=(0 0 0)
{ bash rig/scripts/install-packages.sh && bash rig/scripts/release.sh --packages-installed; } 2>&1 |
  tee "$log" 2>/dev/null | sed -un 's/^step: /  /p' || statuses=("${PIPESTATUS[@]}")
[ "${statuses[1]}" -eq 0 ] || write_failed build.log
built=yes
if [ "${statuses[0]}" -ne 0 ]; then
  cat "$log" >&2
  fail "building the DLLs and the release failed: its whole log is above, and in out/build.log"
fi

if ! [ -f "$tree/bin/standin-host.exe" ] || ! [ -f "$tree/bin/$dll" ]; then
  fail "$tree/bin holds no standin-host.exe and $dll: the build did not make them"
fi

display_status=0
# shellcheck disable=SC1091 # a file of the source tree, read from its root; shellcheck -x follows it
source rig/wine/virtual-display.sh || display_status=$?
# The display's own way out, which stops it, runs last in this job's.
if [ -n "${pelmora_virtual_display:-}" ]; then
  eval "set -- $(trap -p EXIT)"
  display_stop=${3:-}
  trap finish EXIT
fi
[ $display_status -eq 0 ] || fail "no virtual display started for the stand-in host (the line above says why)"
obj_name=spiral-$edition.obj
png_name=dialog-$edition.png
picture_name=spiral-$edition.png
report_name=standin-host-$edition.txt
obj=$staging/$obj_name
for note in "${shortened[@]}"; do
  echo "$note"
done
echo "running the $arch $dll in the $arch stand-in host under Wine (display $DISPLAY)"
host_started=yes
status=0
report=$(cd "$tree/bin" && env "${locale[@]}" ../wine-run standin-host.exe "$dll" --obj "$obj" \
  --png "$staging/$png_name" "${values[@]}" "$ending") || status=$?
# The Windows program ends its lines with CR LF; its report names the files where they will be.
report=${report//$'\r'/}
report=${report//"$staging/"/"$out/"}
printf '%s\n' "$report" 2>/dev/null >"$staging/$report_name" || write_failed "$report_name"
echo "$report"
# A line of the host's report, by its name ("warning beeps"): the text after it.
reported() {
  printf '%s\n' "$report" | sed -n "s/^$1: *//p"
}
# standin-host ends with 0 when the command added an object, 1 when it added none, 2 when it
# could not run the command.
beeps=$(reported 'warning beeps')
if [ "$ending" = cancel ] && [ $status -eq 1 ]; then
  echo "Cancel was pressed: the create command added nothing, as asked"
elif [ $status -eq 1 ] && printf '%s\n' "$report" | grep -q '^dialog: .*left open'; then
  if [ "${beeps:-0}" -gt 0 ]; then
    cause=$(reported refused)
    fail "OK was refused with the warning beep, and nothing was added: ${cause:-the host named no cause}"
  fi
  # The job types only the fields it is given and always chooses an entry of the curve list, so
  # the fields it left empty are the cause: by their labels in the dialog's order, the rise
  # field, which has no label of its own, last.
  empty=()
  for row in "${!option_names[@]}"; do
    [ "${option_kinds[row]}" = field ] || continue
    field=$(field_of "$row")
    [ "$field" != rise ] || continue
    [ -n "${typed[$field]-x}" ] || empty+=("$(field_label "$field")")
  done
  rise="between \"$rise_label\" and \"$theta_label\""
  if [ -n "${typed[rise]-x}" ]; then
    rise=""
  elif [ ${#empty[@]} -gt 0 ]; then
    empty+=("the one $rise")
  fi
  if [ ${#empty[@]} -eq 0 ] && [ -n "$rise" ]; then
    fields="the field $rise was"
  elif [ ${#empty[@]} -eq 1 ]; then
    fields="the field ${empty[0]} was"
  elif [ ${#empty[@]} -gt 1 ]; then
    fields="the fields $(joined and "${empty[@]}") were"
  else
    fail "OK did nothing, though this job left no field empty and chose an entry of the curve" \
      "list; nothing was added"
  fi
  fail "OK did nothing: $fields left empty; nothing was added"
elif [ $status -eq 1 ]; then
  fail "the create command added no object (standin-host ended with 1)"
elif [ $status -ne 0 ]; then
  # A host that could not write its files into out/ says so above; the cause is then out/'s.
  cause=$(probe_out) || write_failed "the stand-in host's files" "$cause"
  fail "the stand-in host failed (exit status $status; its messages are above)"
elif [ "$ending" = cancel ]; then
  fail "Cancel was pressed, yet the create command added an object"
fi
# The fields whose text the dialog read as another number than it spells, as the host reports
# them ("Turns '４' reads as 0"): what the object was built from.
readings=$(reported 'read as')
if [ -f "$obj" ]; then
  vertices=$(grep -c '^v ' "$obj" || true)
  faces=$(grep -c '^l ' "$obj" || true)
  if [ "$faces" -eq 0 ]; then
    # Assimp takes an OBJ file without faces for one without a mesh and refuses it; and there is
    # no line to draw.
    # Only n = turns × divisions decides: n + 1 vertices, none for a negative n.
    so=${readings:+$readings, so }
    case "$vertices" in
      0) echo "${so}turns × divisions is negative: the object has no vertices (and Assimp reads no mesh from it)" ;;
      1) echo "${so}turns × divisions is 0: the object has 1 vertex and no faces (and Assimp reads no mesh from it)" ;;
      *) echo "the new object has $vertices vertices and no faces: Assimp reads no mesh from it" ;;
    esac
  else
    [ -z "$readings" ] || echo "the new object is built from what the dialog read: $readings"
    if ! build/native/bin/gallery "$staging/$picture_name" "$edition" 1 "$family:$obj"; then
      cause=$(probe_out) || write_failed "$picture_name" "$cause"
      fail "the gallery tool could not draw $out/$obj_name"
    fi
    echo "Assimp reads the OBJ file as:"
    assimp_report=$(assimp info "$obj" 2>&1) || fail "Assimp cannot read $out/$obj_name: $assimp_report"
    echo "$assimp_report" |
      grep -E '^(Vertices|Faces|Primitive Types|Minimum point|Maximum point)' | sed 's/^/  /'
    read_vertices=$(echo "$assimp_report" | sed -n 's/^Vertices: *//p')
    meshes=$(echo "$assimp_report" | sed -n 's/^Meshes: *\([0-9]*\)$/\1/p')
    # Assimp splits a mesh of more than 1,000,000 vertices into meshes of at most that many,
    # and a line face across a split has its vertices in both.
    if [ "${meshes:-1}" -gt 1 ]; then
      echo "  (Assimp counts $read_vertices vertices where the OBJ file holds $vertices: it splits" \
        "a mesh of more than 1,000,000 vertices into $meshes meshes of at most 1,000,000, and a" \
        "vertex where two of them meet stands in both)"
    elif [ "$read_vertices" != "$vertices" ]; then
      echo "  (Assimp counts $read_vertices vertices where the OBJ file holds $vertices: it joins" \
        "vertices that lie within about 0.00001 of each other, as some of this object's points do)"
    fi
  fi
fi
publish_run
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/native/CMakeCache.txt)
echo
echo "plug-in DLLs, for a 64-bit modeller: $PWD/build/win64/bin/PelmoraEnglish.dll"
echo "                                     $PWD/build/win64/bin/PelmoraJapanese.dll"
echo "             for a 32-bit modeller: $PWD/build/win32/bin/PelmoraEnglish.dll"
echo "                                     $PWD/build/win32/bin/PelmoraJapanese.dll"
[ -f "$out/$obj_name" ] && echo "spiral (OBJ): $out/$obj_name"
[ -f "$out/$picture_name" ] && echo "spiral (PNG): $out/$picture_name"
[ -f "$out/$png_name" ] && echo "dialog (PNG): $out/$png_name"
echo "release ZIP:  $out/Pelmora-$version-windows.zip"
echo "its SHA-256:  $out/Pelmora-$version-windows.zip.sha256"
echo "build log:    $out/build.log"
exit 0
