#!/usr/bin/env bash
# Installs every Debian package the build and the tests need, and does nothing when they are all
# there. Runs as root, or through sudo. Its first line is the step line that tools/main.sh shows.
set -euo pipefail
echo "step: the packages (rig/scripts/install-packages.sh installs what is missing)"

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-tidy python3 shellcheck
  g++-mingw-w64-i686 wine wine32:i386 xvfb xauth
  # The 64-bit side: the x86_64 MinGW-w64 and 64-bit Wine, whose win64 prefix runs both
  # architectures' programs
  g++-mingw-w64-x86-64 wine64
  # What Wine's X11 drivers load when present (their recommendations, which are not installed),
  # for the 32-bit and the 64-bit driver
  libxrender1:i386 libxrandr2:i386 libxi6:i386 libxcursor1:i386 libxinerama1:i386
  libxcomposite1:i386 libxfixes3:i386 libxxf86vm1:i386
  libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3 libxxf86vm1
  # lld, the second compiler's linker: clang and lld build the DLLs once more in the release check
  lld
  # The compiler cache by which the single-edition trees take the 32-bit tree's objects
  ccache
  libgtest-dev googletest libbenchmark-dev
  # The decimal conversion of the dialog's fields (header-only)
  libfast-float-dev
  # The PNG encoder of the stand-in host's pictures (header-only)
  libstb-dev
  libcairo2-dev pkgconf fonts-dejavu-core fonts-ipafont-gothic fonts-wine locales
  # An OBJ reader of others (Assimp), for the tests
  assimp-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if [ ${#missing[@]} -ne 0 ]; then
  echo "installing: ${missing[*]}"
  "${sudo[@]}" dpkg --add-architecture i386
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

# Locales the tests set in the process (de_DE: a decimal comma) or run Wine under (ja_JP: the
# Japanese edition on code page 932), generated when missing.
generated_locales=(de_DE.UTF-8 ja_JP.UTF-8)
for name in "${generated_locales[@]}"; do
  short=${name/UTF-8/utf8}
  if ! locale -a 2>/dev/null | grep -qx "$short"; then
    "${sudo[@]}" sed -i "s/^# *\($name .*\)/\1/" /etc/locale.gen
    "${sudo[@]}" locale-gen >/dev/null
  fi
done
