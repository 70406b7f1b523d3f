#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted by the committed .clang-format and every shell
# script passes shellcheck, then runs clang-tidy with the committed .clang-tidy over the project's
# own sources, as the build trees compile them: every file of build/native, then the files only
# the Windows trees compile (the Windows side), parsed once for the i686 MinGW target of
# build/win32 and once for the x86_64 one of build/win64, and the fuzz targets. Fails on any finding.
# Other trees can be given as arguments: NATIVE-TREE WIN32-TREE WIN64-TREE.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
native_tree=${1:-build/native}
win32_tree=${2:-build/win32}
win64_tree=${3:-build/win64}

for tree in "$native_tree" "$win32_tree" "$win64_tree"; do
  [ -f "$tree/compile_commands.json" ] || { echo "no $tree/compile_commands.json: build first"; exit 1; }
done

# The project's sources of a compile database, one a line, without GoogleTest, generated files
# and resource scripts.
sources() {
  python3 - "$1" "$root" <<'PY'
import json, sys
database, root = sys.argv[1], sys.argv[2]
files = {entry["file"] for entry in json.load(open(database))}
for name in sorted(files):
    if name.startswith(root + "/") and not name.startswith(root + "/build/") and name.endswith(".cpp"):
        print(name)
PY
}

native=$(sources "$native_tree"/compile_commands.json)
# Each Windows tree's own files: the 32-bit one also has a test that only it builds.
windows_of() { comm -13 <(echo "$native") <(sources "$1"/compile_commands.json); }

jobs=$(nproc)
# clang-tidy in the test command's job slots, beside its builds.
# The compiler's warnings of reserved identifiers and macros, which .clang-tidy checks by.
tidy=("$root/rig/scripts/job-slot.sh" clang-tidy --extra-arg=-Wreserved-identifier
  --extra-arg=-Wreserved-macro-identifier)
status=0
# Formatting first: it needs no tree, and reports each file that differs. The tracked C++ files:
# in a clone git lists them; in a source archive, which holds only tracked files, they are all
# but the build's and the job's output in build/ and out/.
cpp_files() {
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    git ls-files -z '*.cpp' '*.h'
  else
    find . \( -path ./build -o -path ./out \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f \
      -printf '%P\0' | LC_ALL=C sort -z
  fi
}
cpp_files | xargs -0 clang-format --dry-run -Werror || status=1

# Every shell script, by shellcheck, following the files each sources: clean, or each exception
# disabled on its own line with the reason. The launcher's template (rig/wine/wine-run.in) and CI's
# script are bash with other names.
shell_files() {
  if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    git ls-files -z '*.sh' rig/wine/wine-run.in .ci/run
  else
    { find . \( -path ./build -o -path ./out \) -prune -o -name '*.sh' -type f -printf '%P\0'
      printf '%s\0' rig/wine/wine-run.in .ci/run; } | LC_ALL=C sort -z
  fi
}
shell_files | xargs -0 shellcheck -x --source-path=SCRIPTDIR || status=1

# clang-tidy's four batches run at once, each a file at a time per core, their findings into a
# file of each batch's own, shown in order: a batch waits on its slowest file, and alone the
# batches would wait on each other's.
findings=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-tidy.XXXXXX")
trap 'rm -rf "$findings"' EXIT
# clang-tidy checks a file once for each of a tree's commands that compile it. A file's other
# commands compile the same code for the other edition, or for another variant of a test host,
# with other definitions of texts and names: each file is checked by its first command only, from
# a copy of the tree's compile commands that keeps that one (commands_of TREE).
commands_of() { echo "$findings/commands/${1//\//_}"; }
first_commands() {
  mkdir -p "$2"
  python3 - "$1/compile_commands.json" "$2/compile_commands.json" <<'PY'
import json, sys
seen, first = set(), []
for entry in json.load(open(sys.argv[1])):
    if entry["file"] not in seen:
        seen.add(entry["file"])
        first.append(entry)
json.dump(first, open(sys.argv[2], "w"), indent=1)
PY
}
for tree in "$native_tree" "$win32_tree" "$win64_tree"; do
  first_commands "$tree" "$(commands_of "$tree")"
done
# shellcheck disable=SC2317 # run from the batches list below
native_batch() {
  echo "$native" | xargs -P "$jobs" -n 1 "${tidy[@]}" \
    -p "$(commands_of "$native_tree")" --quiet 2>/dev/null
}
# clang parses each MinGW build as its target, with MinGW's C++ and Windows headers but its own
# built-in headers in place of GCC's.
# shellcheck disable=SC2317 # run from the batches list below
windows_batch() {
  local tree=${1%%:*} triple=${1#*:}
  local windows_args=(--extra-arg-before=--target="$triple" --extra-arg=-nostdinc)
  while read -r dir; do
    case "$dir" in
      /usr/lib/gcc/*/include) windows_args+=("--extra-arg=-isystem$(clang -print-resource-dir)/include") ;;
      /usr/lib/gcc/*/include-fixed) ;;
      *) windows_args+=("--extra-arg=-isystem$dir") ;;
    esac
  done < <(echo | "$triple-g++-posix" -xc++ -E -v - 2>&1 |
    sed -n '/#include <...> search starts here:/,/End of search list./p' | sed '1d;$d' |
    sed 's/^ *//' | xargs -n 1 realpath -m)
  windows_of "$tree" | xargs -P "$jobs" -n 1 "${tidy[@]}" -p "$(commands_of "$tree")" \
    --quiet "${windows_args[@]}" \
    2>/dev/null
}
# The fuzz targets are built only by rig/scripts/fuzz.sh, with clang; their flags are plain, but for
# the include folders: the product's, src/, the root for tests/float_bits.h, and the folder of the
# header the build writes from src/editions/facts.txt, the native tree's.
fuzz=$(ls "$root"/rig/fuzz/*.cpp)
facts_include=$(realpath "$native_tree")/include/pelmora_edition_headers
# shellcheck disable=SC2317 # run from the batches list below
fuzz_batch() {
  echo "$fuzz" | xargs -P "$jobs" -I '{}' "${tidy[@]}" --quiet '{}' -- -std=c++17 -I"$root/src" \
    -I"$root" -I"$facts_include" 2>/dev/null
}
batches=(native_batch "windows_batch $win32_tree:i686-w64-mingw32"
  "windows_batch $win64_tree:x86_64-w64-mingw32" fuzz_batch)
pids=()
for i in "${!batches[@]}"; do
  ${batches[$i]} >"$findings/$i" 2>&1 &
  pids+=($!)
done
for i in "${!batches[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$findings/$i"
done
windows=$(windows_of "$win32_tree")
[ $status -eq 0 ] && echo "clang-tidy: $(echo "$native" "$windows" "$fuzz" | wc -w) files clean"
exit $status
