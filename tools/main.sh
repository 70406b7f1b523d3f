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
#   bash tools/main.sh [--arch x64|win32] [--edition english|japanese] [--family K] [--a T]
#                      [--b T] [--c T] [--rise T] [--turns T] [--divisions T] [--cancel]
#
# The build prints one line a step; its whole log goes to out/build.log, shown in full when a
# step fails. help() below says what each option means and what the exit statuses are.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage:"
  sed -n 's/^#   /  /p' "$0"
}

# The facts the dialog and the job share (src/editions/facts.txt): the curve families, the texts
# the dialog's fields first hold, and its labels, so that what the job says of a field uses the
# label the dialog shows.
source rig/scripts/facts.sh
turns_label=${facts[ENGLISH_DIALOG_TURNS_LABEL]}
divisions_label=${facts[ENGLISH_DIALOG_DIVISIONS_LABEL]}
rise_label=${facts[DIALOG_RISE_LABEL]}
theta_label=${facts[DIALOG_THETA_LABEL]}
# The curve list's last entry.
last_family=$((${#curve_families[@]} - 1))

help() {
  local a=${facts[FIRST_A]} b=${facts[FIRST_B]} c=${facts[FIRST_C]} rise=${facts[FIRST_RISE]}
  local turns=${facts[FIRST_TURNS]} divisions=${facts[FIRST_DIVISIONS]}
  usage
  cat <<EOF

Builds both editions' plug-in DLLs for 32-bit and 64-bit Windows and the release ZIP, then runs
one DLL's create command in the stand-in host under Wine, on a virtual display, while a driver
plays the user on the dialog: it opens with its first values, takes the texts given here, and
OK is pressed. The new object goes to out/spiral-EDITION.obj and .png, the dialog to
out/dialog-EDITION.png, the host's report to out/standin-host-EDITION.txt.

options:
  --arch x64|win32      the DLL and stand-in host of this architecture (default: x64)
  --edition english|japanese
                        the edition's DLL; japanese runs as on a Japanese Windows, code page
                        932 (default: english, on code page 1252)
  --family K            choose entry K of the curve list, a whole number from 0 to
                        $last_family, in the list's order (default: 0, Archimedean)
  --a T, --b T, --c T   type text T into the field a, b or c (defaults: $a, $b, $c)
  --rise T              type T into the rise field, between "$rise_label" and "$theta_label" (default: $rise)
  --turns T             type T into the $turns_label field (default: $turns)
  --divisions T         type T into the $divisions_label field (default: $divisions)
                        T is typed as a person types it, whatever it is; an empty T empties
                        the field; the dialog's own rules decide what the text means
  --cancel              press Cancel instead of OK (default: OK)
  -h, --help            print this help and build nothing

An option that takes a value takes the word after it, whatever that word is: "--a --cancel"
types "--cancel" into a and presses OK, and "--turns --divisions 8" types "--divisions" into
$turns_label and then finds "8", which it refuses with a line saying that --turns took
"--divisions" as its value. Only an option that ends the command line goes without its value.
"--a=2" gives no value: it is refused with the form to write, "--a 2".

exit status:
  0  the create command added an object; or, with --cancel, it added nothing
  1  a step failed, and the last line says which: the build, an OK the dialog refused with
     the warning beep (it names the cause), an OK that did nothing (it names the field left
     empty), the stand-in host or a tool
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

# Ends the job at a failed step with the line that says so (the words given, joined by spaces).
fail() {
  echo "main.sh: $*" >&2
  exit 1
}
# Any other command that fails still leaves a line naming it.
trap 'status=$?; echo "main.sh: \"$BASH_COMMAND\" failed (exit status $status)" >&2' ERR

# The dialog's label of the field of option --NAME, given NAME: a, b and c are their own labels.
# (The rise field has none; the texts on either side of it name it.)
field_label() {
  case "$1" in
    turns) echo "$turns_label" ;;
    divisions) echo "$divisions_label" ;;
    *) echo "$1" ;;
  esac
}

# The words given, as a list: "a", "a and b", "a, b and c".
listed() {
  local all=("$@")
  local last=${all[-1]}
  unset 'all[-1]'
  local IFS=,
  if [ ${#all[@]} -eq 0 ]; then
    echo "$last"
  else
    echo "${all[*]} and $last" | sed 's/,/, /g'
  fi
}

# WORD as a shell word, quoted only where the shell needs it, for a line that says what to write.
shell_word() {
  if [[ "$1" =~ ^[-A-Za-z0-9_.,:+/@%=]+$ ]]; then
    echo "$1"
  else
    local quote="'\\''"
    echo "'${1//\'/$quote}'"
  fi
}

# Whether WORD is one of this job's options, as an option that takes the next word as its value
# may take it by mistake.
is_job_option() {
  case "$1" in
    --arch | --edition | --family | --a | --b | --c | --rise | --turns | --divisions | --cancel | \
      -h | --help) return 0 ;;
  esac
  return 1
}

# What each option with a value takes, for the line that refuses it.
option_takes() {
  case "$1" in
    --arch) echo "x64 or win32" ;;
    --edition) echo "english or japanese" ;;
    --family) echo "a whole number from 0 to $last_family" ;;
    --rise) echo "the text to type into the dialog's field between \"$rise_label\" and \"$theta_label\"" ;;
    --turns) echo "the text to type into the dialog's $turns_label field" ;;
    --divisions) echo "the text to type into the dialog's $divisions_label field" ;;
    *) echo "the text to type into the dialog's ${1#--} field" ;;
  esac
}

arch=x64
edition=english
values=()
ending=ok
family=0
# The last text given for each field, by the option's name, to name a field left empty.
declare -A typed=()
# "--turns took '--divisions'" while the word before the current one was a value that looks like
# an option of the job, taken by the option before it.
took=""
while [ $# -gt 0 ]; do
  case "$1" in
    --arch | --edition | --family | --a | --b | --c | --rise | --turns | --divisions)
      # The next word is the value, whatever it is; only a last option has none.
      [ $# -ge 2 ] || refuse_option "$1 takes $(option_takes "$1"), and none was given"
      value=$2
      next_took=""
      is_job_option "$value" && next_took="$1 took '$value'"
      case "$1" in
        --arch)
          [ "$value" = x64 ] || [ "$value" = win32 ] ||
            refuse_option "--arch takes $(option_takes --arch), not '$value'"
          arch=$value
          ;;
        --edition)
          [ "$value" = english ] || [ "$value" = japanese ] ||
            refuse_option "--edition takes $(option_takes --edition), not '$value'"
          edition=$value
          ;;
        --family)
          # Digits only, at most the last entry once leading zeros are dropped (10# reads 08 as
          # eight).
          if ! [[ "$value" =~ ^[0-9]+$ ]] || [ ${#value} -gt 9 ] ||
            [ $((10#$value)) -gt $last_family ]; then
            refuse_option "--family takes $(option_takes --family), not '$value'"
          fi
          family=$((10#$value))
          values+=("family=$family")
          ;;
        *)
          values+=("${1#--}=$value")
          typed[${1#--}]=$value
          ;;
      esac
      took=$next_took
      shift 2
      ;;
    --cancel)
      ending=cancel
      took=""
      shift
      ;;
    -h | --help)
      help
      exit 0
      ;;
    --*=*)
      option=${1%%=*}
      is_job_option "$option" || refuse_option "unknown option '$1'"
      case "$option" in
        --cancel | --help) refuse_option "$option takes no value: write $option, not '$1'" ;;
      esac
      refuse_option "$option takes its value as the next word: write" \
        "$option $(shell_word "${1#*=}"), not '$1'"
      ;;
    *)
      # A word left over because the option before it was taken as a value: that is the cause.
      [ -z "$took" ] || refuse_option "$took as its value (an option takes the next word," \
        "whatever it is), so '$1' is an unknown option"
      refuse_option "unknown option '$1'"
      ;;
  esac
done
case "$edition" in
  # As on a Western Windows, code page 1252, whatever this machine's own locale.
  english) dll=PelmoraEnglish.dll locale=(LANG=C.UTF-8 LC_ALL=C.UTF-8) ;;
  # As on a Japanese Windows: the plug-in's Shift-JIS texts need code page 932.
  japanese) dll=PelmoraJapanese.dll locale=(LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8) ;;
esac
case "$arch" in
  x64) tree=build/win64 ;;
  win32) tree=build/win32 ;;
esac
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

# The packages, then the four DLLs and the release ZIP: the steps' own lines ("step: ...")
# shown, everything into the log.
mkdir -p out
log="$PWD/out/build.log"
echo "installing the packages, building the three trees and the release ZIP:"
if ! { bash rig/scripts/install-packages.sh &&
  bash rig/scripts/release.sh --packages-installed; } 2>&1 | tee "$log" | sed -un 's/^step: /  /p'
then
  cat "$log" >&2
  fail "building the DLLs and the release failed: its whole log is above, and in out/build.log"
fi

[ -f "$tree/bin/standin-host.exe" ] && [ -f "$tree/bin/$dll" ] ||
  fail "$tree/bin holds no standin-host.exe and $dll: the build did not make them"

source rig/wine/virtual-display.sh
obj="$PWD/out/spiral-$edition.obj"
png="$PWD/out/dialog-$edition.png"
picture="$PWD/out/spiral-$edition.png"
report="$PWD/out/standin-host-$edition.txt"
rm -f "$obj" "$png" "$picture" "$report"
echo "running the $arch $dll in the $arch stand-in host under Wine (display $DISPLAY)"
status=0
(cd "$tree/bin" && env "${locale[@]}" ../wine-run standin-host.exe "$dll" --obj "$obj" \
  --png "$png" "${values[@]}" "$ending") >"$report" || status=$?
# The Windows program ends its lines with CR LF.
sed -i 's/\r$//' "$report"
cat "$report"
# Let Wine's processes end while the display this job started is still there.
if [ -n "${pelmora_virtual_display:-}" ]; then
  pelmora_wait_for_prefix "$PWD/$tree/wineprefix"
fi
# standin-host ends with 0 when the command added an object, 1 when it added none, 2 when it
# could not run the command.
beeps=$(sed -n 's/^warning beeps: *//p' "$report")
if [ "$ending" = cancel ] && [ $status -eq 1 ]; then
  echo "Cancel was pressed: the create command added nothing, as asked"
elif [ $status -eq 1 ] && grep -q '^dialog: .*left open' "$report"; then
  if [ "${beeps:-0}" -gt 0 ]; then
    cause=$(sed -n 's/^refused: *//p' "$report")
    fail "OK was refused with the warning beep: ${cause:-the host named no cause}; nothing was added"
  fi
  # The job types only the fields it is given and always chooses an entry of the curve list, so
  # the fields it left empty are the cause: by their labels in the dialog's order, the rise
  # field, which has no label of its own, last.
  empty=()
  for field in a b c turns divisions; do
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
    fields="the fields $(listed "${empty[@]}") were"
  else
    fail "OK did nothing, though this job left no field empty and chose an entry of the curve" \
      "list; nothing was added"
  fi
  fail "OK did nothing: $fields left empty; nothing was added"
elif [ $status -eq 1 ]; then
  fail "the create command added no object (standin-host ended with 1)"
elif [ $status -ne 0 ]; then
  fail "the stand-in host failed (exit status $status; its messages are above)"
elif [ "$ending" = cancel ]; then
  fail "Cancel was pressed, yet the create command added an object"
fi
if [ -f "$obj" ]; then
  vertices=$(grep -c '^v ' "$obj" || true)
  faces=$(grep -c '^l ' "$obj" || true)
  if [ "$faces" -eq 0 ]; then
    # Assimp takes an OBJ file without faces for one without a mesh and refuses it; and there is
    # no line to draw.
    # Only n = turns × divisions decides: n + 1 vertices, none for a negative n.
    case "$vertices" in
      0) echo "turns × divisions is negative: the object has no vertices (and Assimp reads no mesh from it)" ;;
      1) echo "turns × divisions is 0: the object has 1 vertex and no faces (and Assimp reads no mesh from it)" ;;
      *) echo "the new object has $vertices vertices and no faces: Assimp reads no mesh from it" ;;
    esac
  else
    build/native/bin/gallery "$picture" "$edition" 1 "$family:$obj" ||
      fail "the gallery tool could not draw $obj"
    echo "Assimp reads the OBJ file as:"
    assimp_report=$(assimp info "$obj" 2>&1) || fail "Assimp cannot read $obj: $assimp_report"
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
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/native/CMakeCache.txt)
echo
echo "plug-in DLLs, for a 64-bit modeller: $PWD/build/win64/bin/PelmoraEnglish.dll"
echo "                                     $PWD/build/win64/bin/PelmoraJapanese.dll"
echo "             for a 32-bit modeller: $PWD/build/win32/bin/PelmoraEnglish.dll"
echo "                                     $PWD/build/win32/bin/PelmoraJapanese.dll"
[ -f "$obj" ] && echo "spiral (OBJ): $obj"
[ -f "$picture" ] && echo "spiral (PNG): $picture"
[ -f "$png" ] && echo "dialog (PNG): $png"
echo "release ZIP:  $PWD/out/Pelmora-$version-windows.zip"
echo "its SHA-256:  $PWD/out/Pelmora-$version-windows.zip.sha256"
echo "build log:    $log"
exit 0
