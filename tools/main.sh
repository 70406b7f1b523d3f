#!/usr/bin/env bash
# The main job: builds both editions' plug-in DLLs for both architectures, then runs one edition's
# DLL of one architecture in that architecture's stand-in host under Wine on a virtual display, as
# the modeller would: the host starts the plug-in and
# runs its create command; the dialog opens with its defaults, takes the values given here, and
# is confirmed. The new object is written as an OBJ file, as a picture of it seen as the modeller
# shows it, and the dialog, as it was just before OK, as a PNG picture, all into out/. It builds
# the release ZIP (tools/release.sh) into out/ as well.
#
#   bash tools/main.sh [--arch x64|win32] [--edition english|japanese] [--family K] [--a T]
#                      [--b T] [--c T] [--rise T] [--turns N] [--divisions N] [--cancel]
#
# --arch picks the 64-bit DLL and host (x64, the default, as most modellers run today) or the
# 32-bit ones (win32); --family picks entry K (0 to 12) of the curve list; the other values are
# typed into their fields as a person would type them; --cancel presses Cancel instead of OK.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  sed -n 's/^#   //p' "$0" >&2
}

arch=x64
edition=english
values=()
ending=ok
while [ $# -gt 0 ]; do
  case "$1" in
    --arch | --edition | --family | --a | --b | --c | --rise | --turns | --divisions)
      if [ $# -lt 2 ]; then
        echo "main.sh: $1 needs a value" >&2
        usage
        exit 2
      fi
      if [ "$1" = --arch ]; then
        arch=$2
      elif [ "$1" = --edition ]; then
        edition=$2
      else
        values+=("${1#--}=$2")
      fi
      shift 2
      ;;
    --cancel)
      ending=cancel
      shift
      ;;
    -h | --help)
      usage
      exit 0
      ;;
    *)
      echo "main.sh: unknown option $1" >&2
      usage
      exit 2
      ;;
  esac
done
case "$edition" in
  english) dll=PelmoraEnglish.dll locale=() ;;
  # As on a Japanese Windows: the plug-in's Shift-JIS texts need code page 932.
  japanese) dll=PelmoraJapanese.dll locale=(LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8) ;;
  *)
    echo "main.sh: the edition is english or japanese, not $edition" >&2
    exit 2
    ;;
esac

case "$arch" in
  x64) tree=build/win64 ;;
  win32) tree=build/win32 ;;
  *)
    echo "main.sh: the architecture is x64 or win32, not $arch" >&2
    exit 2
    ;;
esac

# The packages, the four DLLs and the release ZIP.
bash tools/release.sh

source tools/virtual-display.sh
mkdir -p out
obj="$PWD/out/spiral-$edition.obj"
png="$PWD/out/dialog-$edition.png"
picture="$PWD/out/spiral-$edition.png"
rm -f "$obj" "$png" "$picture"
echo "running the $arch $dll in the $arch stand-in host under Wine (display $DISPLAY)"
status=0
(cd "$tree/bin" && env "${locale[@]}" ../wine-run standin-host.exe "$dll" --obj "$obj" \
  --png "$png" "${values[@]}" "$ending") || status=$?
# Let Wine's processes end while the display is still there.
WINEPREFIX="$PWD/$tree/wineprefix" wineserver -w
# standin-host ends with 1 when the command added nothing, which is what Cancel asks for.
expected=0
[ "$ending" = cancel ] && expected=1
if [ $status -ne $expected ]; then
  if [ $status -eq 1 ]; then
    echo "main.sh: the create command added no object" >&2
  else
    echo "main.sh: the stand-in host failed (exit status $status)" >&2
  fi
  exit 1
fi
family=0
for value in "${values[@]}"; do
  case "$value" in family=*) family=${value#family=} ;; esac
done
if [ -f "$obj" ]; then
  build/native/bin/gallery "$picture" "$edition" 1 "$family:$obj"
  echo "Assimp reads the OBJ file as:"
  assimp info "$obj" | grep -E '^(Vertices|Faces|Primitive Types|Minimum point|Maximum point)' |
    sed 's/^/  /'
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
exit 0
