#!/usr/bin/env bash
# Checks that the release rig/scripts/release.sh built is reproducible: builds it a second time in a
# temporary folder, later, under another time zone and umask, and compares every file: the four
# DLLs, their debug files, the ZIP and its checksum; and that a release once more there leaves
# out/ untouched. In a clone whose work tree is clean, the second copy is the source archive of
# HEAD (`git archive HEAD`), which takes its date from the archive itself, so that the check
# proves that a release from a source archive is the clone's byte for byte. With changes that
# are not committed, which an archive would leave out, it is a copy of the work tree (tracked and
# new files) that the first build was made from; outside a clone, a copy of the folder without
# build/ and out/. Its first line says which. Run it after rig/scripts/release.sh, with the same CMake
# arguments:
#
#   bash rig/scripts/verify-release.sh [CMAKE-ARGUMENTS...]
#
# Beside that second build it builds the four DLLs once more with a second compiler, clang and lld
# (cmake/clang-mingw-*.cmake), and runs the GCC trees' vertex_bits program (from
# tests/windows/vertex_bits_win32.cpp) on each of them against GCC's DLL of the same edition and
# architecture: every family with every parameter set must give the same bits, so that the
# spirals are the formulas' and not one compiler's. The GCC trees must be built whole
# (rig/scripts/release.sh without --release-only, as the test command runs it).
#
# It prints one line a file compared and a line a clang DLL compared, and, on a failure, a last
# line saying what differed (for the spirals, each case that differs above it).
set -euo pipefail
cd "$(dirname "$0")/../.."

given_date=${SOURCE_DATE_EPOCH:-}
SOURCE_DATE_EPOCH=$(bash rig/scripts/source-date.sh verify-release.sh)
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/native/CMakeCache.txt 2>/dev/null) || true
name="Pelmora-$version-windows"
if [ -z "$version" ] || [ ! -f "out/$name.zip" ]; then
  echo "verify-release.sh: no release to check: rig/scripts/release.sh builds it first" >&2
  exit 1
fi

# The second build: in another folder, another time zone (a POSIX rule, which needs no time zone
# data) and umask.
started=$(date +%s)
work=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-verify.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/source"
# A clone only where this folder is the repository's top, not an unpacked archive inside another
# repository's work tree.
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ] &&
  [ -z "$(git status --porcelain --untracked-files=normal 2>/dev/null)" ]; then
  git archive HEAD | tar -xf - -C "$work/source"
  copy="the source archive of HEAD (git archive HEAD)"
  # The archive's own date, unless one was given for both builds.
  second_date=$given_date
elif [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
  git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$work/source"
  copy="a copy of the work tree (its changes that are not committed are not in HEAD's archive)"
  second_date=$SOURCE_DATE_EPOCH
else
  tar --exclude=./build --exclude=./out -cf - . | tar -xf - -C "$work/source"
  copy="a copy of the sources without build/ and out/ (no git repository here)"
  second_date=$SOURCE_DATE_EPOCH
fi
# The second compiler: the four DLLs from clang and lld, built from this folder's sources into
# the temporary folder, then their vertices against GCC's, by the GCC trees' own program. It runs
# beside the second build, which it shares nothing with, and its lines follow that build's.
# shellcheck disable=SC2317 # run in the background below
second_compiler() {
  local started tree toolchain arch index status differing_architectures pids architectures
  started=$(date +%s)
  for tree in win32 win64; do
    if [ ! -f "build/$tree/bin/vertex_bits.exe" ]; then
      echo "verify-release.sh: build/$tree/bin/vertex_bits.exe is missing: rig/scripts/release.sh" \
        "without --release-only builds it" >&2
      return 1
    fi
  done
  echo "verify: building the four DLLs with clang and lld in $work/clang-win32 and $work/clang-win64"
  for toolchain in win32:i686 win64:x86_64; do
    tree=$work/clang-${toolchain%%:*}
    if ! {
      cmake -S . -B "$tree" -G Ninja \
        "-DCMAKE_TOOLCHAIN_FILE=$PWD/cmake/clang-mingw-${toolchain#*:}.cmake" \
        -DPELMORA_NATIVE_BUILD_DIR="$PWD/build/native" "$@" &&
        cmake --build "$tree" --target pelmora_release
    } >"$work/clang-build.log" 2>&1; then
      cat "$work/clang-build.log"
      echo "verify: the build of the DLLs with clang and lld failed (${toolchain%%:*})" >&2
      return 1
    fi
  done
  # One architecture's DLLs, GCC's and clang's of both editions, all four at once, each in a
  # prefix of its own (two dialogs in one prefix would see each other's windows): copies of the
  # GCC tree's prefix (PELMORA_PREFIX), made under the prefix's lock, which its wine-run holds
  # while it judges or makes it. Nothing runs in the tree's prefix itself, whose every Wine
  # process the Windows stage beside this check ends when it starts and stops its lanes. The
  # program runs beside each DLL, so that Windows loads that DLL and not another of its name.
  # Then the two files of each edition are compared. Prints one line a DLL (with the cases that
  # differ) and ends with 1 when one differs, 2 when the program could not run.
  compare_architecture() {
    local arch=$1 edition dll status differing=0 compiler folder run index locale
    local pids=() runs=()
    cp "build/$arch/bin/vertex_bits.exe" "$work/clang-$arch/bin/"
    # The tree's prefix made whole first, by its wine-run, where nothing has made it yet.
    PELMORA_PREFIX="$PWD/build/$arch/wineprefix" "build/$arch/wine-run" --make-prefix \
      >"$work/prefix-$arch.log" 2>&1 || {
      cat "$work/prefix-$arch.log"
      return 2
    }
    (
      flock 9
      for run in gcc-English gcc-Japanese clang-English clang-Japanese; do
        pelmora_copy_prefix "build/$arch/wineprefix" "$work/prefix-$arch-$run" || exit 1
      done
    ) 9>"build/$arch/wineprefix.lock" || return 2
    for compiler in gcc clang; do
      folder=build/$arch
      [ $compiler = gcc ] || folder=$work/clang-$arch
      for edition in English Japanese; do
        run=$compiler-$edition
        locale=()
        [ "$edition" = English ] ||
          locale=(LANG="${facts[JAPANESE_LOCALE]}" LC_ALL="${facts[JAPANESE_LOCALE]}")
        (cd "$folder/bin" && env "${locale[@]}" PELMORA_PREFIX="$work/prefix-$arch-$run" \
          "$OLDPWD/build/$arch/wine-run" ./vertex_bits.exe "Pelmora$edition.dll" \
          "$work/vertices/$compiler-$arch-$edition.txt") >"$work/vertices-$arch-$run.log" 2>&1 &
        pids+=($!)
        runs+=("$run")
      done
    done
    for index in "${!pids[@]}"; do
      wait "${pids[$index]}" || {
        cat "$work/vertices-$arch-${runs[$index]}.log"
        echo "verify: vertex_bits could not run ${runs[$index]%%-*}'s $arch/Pelmora${runs[$index]#*-}.dll"
        status=2
      }
    done
    [ "${status:-0}" -eq 0 ] || return 2
    # Files of the same bytes hold the same cases; only other bytes need the program, which
    # reads them case by case and names each case that differs.
    for edition in English Japanese; do
      dll=Pelmora$edition.dll
      status=0
      cmp -s "$work/vertices/clang-$arch-$edition.txt" "$work/vertices/gcc-$arch-$edition.txt" ||
        (cd "build/$arch/bin" && PELMORA_PREFIX="$work/prefix-$arch-gcc-$edition" \
          ../wine-run ./vertex_bits.exe --compare \
          "$work/vertices/clang-$arch-$edition.txt" "$work/vertices/gcc-$arch-$edition.txt") \
          >"$work/vertices-$arch.log" 2>&1 || status=$?
      if [ $status -eq 0 ]; then
        echo "verify: same vertices  $arch/$dll from clang and lld as from GCC"
      elif [ $status -eq 1 ]; then
        sed "s|^|verify: clang $arch/$dll: |" "$work/vertices-$arch.log"
        echo "verify: OTHER VERTICES $arch/$dll from clang and lld than from GCC (the cases above)"
        differing=1
      else
        cat "$work/vertices-$arch.log"
        echo "verify: vertex_bits could not compare the vertices of $arch/$dll"
        return 2
      fi
    done
    return $differing
  }
  mkdir -p "$work/vertices"
  architectures=(win64)
  pelmora_ask_32bit rig/wine/runs-32bit.sh
  if [ "$pelmora_32bit" = no ]; then
    echo "verify: not compared: the 32-bit clang DLLs ($pelmora_32bit_line)"
    bash rig/wine/runs-32bit.sh --skip-line 2
  else
    architectures=(win32 win64)
  fi
  pids=()
  for arch in "${architectures[@]}"; do
    compare_architecture "$arch" >"$work/compare-$arch.log" 2>&1 &
    pids+=($!)
  done
  differing_architectures=0
  for index in "${!architectures[@]}"; do
    status=0
    wait "${pids[$index]}" || status=$?
    cat "$work/compare-${architectures[$index]}.log"
    if [ $status -eq 2 ]; then
      echo "verify: the comparison of the clang DLLs could not run (${architectures[$index]})" >&2
      return 1
    fi
    [ $status -eq 0 ] || differing_architectures=$((differing_architectures + 1))
  done
  echo "verify: the second compiler took $(($(date +%s) - started)) s"
  if [ $differing_architectures -ne 0 ]; then
    echo "verify: DLLs from clang and lld give other vertices than GCC's (OTHER VERTICES above)" >&2
    return 1
  fi
  echo "verify: the DLLs from clang and lld give GCC's vertices"
}
# shellcheck disable=SC1091 # files of the source tree, read from its root; shellcheck -x follows them
source rig/wine/wine-facts.sh
# shellcheck disable=SC1091
source rig/scripts/facts.sh
second_compiler "$@" >"$work/second-compiler.log" 2>&1 &
second_compiler_pid=$!
# On every way out the second compiler's build ends first, then its folder goes.
trap 'wait; rm -rf "$work"' EXIT

if [ "$(umask)" = 0022 ]; then other_umask=0077; else other_umask=0022; fi
echo "verify: building the release again from $copy in $work/source (TZ=PMT-13:45, umask" \
  "$other_umask, SOURCE_DATE_EPOCH ${second_date:-from the archive})"
# The second build's environment: its date as chosen above, none where the archive gives it.
# The packages are in: the first release installed what they lacked.
second_build() {
  local release=(bash rig/scripts/release.sh --release-only --packages-installed "$@")
  if [ -n "$second_date" ]; then
    SOURCE_DATE_EPOCH=$second_date TZ=PMT-13:45 "${release[@]}"
  else
    env -u SOURCE_DATE_EPOCH TZ=PMT-13:45 "${release[@]}"
  fi
}
(
  cd "$work/source"
  umask "$other_umask"
  second_build "$@"
) >"$work/build.log" 2>&1 || {
  cat "$work/build.log"
  echo "verify: the second build failed" >&2
  exit 1
}

# A release of the same sources once more must leave out/ as it was, times included.
times_in_copy() {
  (cd "$work/source" && stat --format=%y "out/$name.zip" "out/$name.zip.sha256")
}
written=$(times_in_copy)
(cd "$work/source" && second_build "$@") >"$work/again.log" 2>&1 || {
  cat "$work/again.log"
  echo "verify: the release of the same sources once more failed" >&2
  exit 1
}
if [ "$(times_in_copy)" != "$written" ]; then
  echo "verify: a release of the same sources wrote out/'s ZIP or checksum again" >&2
  exit 1
fi
echo "verify: a release of the same sources once more leaves out/ as it was"

files=("out/$name.zip" "out/$name.zip.sha256")
for tree in build/win32 build/win64; do
  for dll in PelmoraEnglish.dll PelmoraJapanese.dll; do
    files+=("$tree/bin/$dll" "$tree/bin/$dll.debug")
  done
done
differing=0
for file in "${files[@]}"; do
  if cmp -s "$file" "$work/source/$file"; then
    echo "verify: identical  $file"
  else
    echo "verify: DIFFERENT  $file"
    differing=$((differing + 1))
  fi
done
echo "verify: the second build took $(($(date +%s) - started)) s"
release_status=0
if [ $differing -ne 0 ]; then
  echo "verify: $differing of ${#files[@]} files differ between the two builds" >&2
  release_status=1
else
  echo "verify: all ${#files[@]} files identical"
fi

# The second compiler's verdict, whatever the first's.
second_compiler_status=0
wait "$second_compiler_pid" || second_compiler_status=$?
cat "$work/second-compiler.log"
[ $release_status -eq 0 ] || exit 1
exit $second_compiler_status
