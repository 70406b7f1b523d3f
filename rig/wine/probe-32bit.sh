#!/usr/bin/env bash
# Whether this machine runs 32-bit programs, which every 32-bit Windows program under Wine needs
# (Wine's 32-bit loader is one): starts a 32-bit program of a hundred bytes, made here, once, and
# prints one line of what it found:
#   "32-bit programs: yes: ..."        exit status 0
#   "32-bit programs: no: REASON"      exit status 3; REASON says why and how to get them
#   "32-bit programs: cannot tell: ..." exit status 1: the probe itself could not run
# The program needs no package: it calls the kernel's exit with 42, which it must end with.
set -uo pipefail

if ! dir=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-probe.XXXXXX"); then
  echo "32-bit programs: cannot tell: no temporary folder for the probe"
  exit 1
fi
trap 'rm -rf "$dir"' EXIT
# An i386 ELF executable: its header, one loadable segment (the whole file, at 0x08048000) and at
# 0x08048054 the code: mov eax, 1 (exit); mov ebx, 42; int 0x80.
elf='\177ELF\001\001\001\000\000\000\000\000\000\000\000\000'
elf+='\002\000\003\000\001\000\000\000\124\200\004\010\064\000\000\000\000\000\000\000'
elf+='\000\000\000\000\064\000\040\000\001\000\000\000\000\000\000\000'
elf+='\001\000\000\000\000\000\000\000\000\200\004\010\000\200\004\010'
elf+='\140\000\000\000\140\000\000\000\005\000\000\000\000\020\000\000'
elf+='\270\001\000\000\000\273\052\000\000\000\315\200'
# shellcheck disable=SC2059 # the program's bytes are the format, written as octal escapes
printf "$elf" >"$dir/probe" && chmod +x "$dir/probe"

# An emulator registered for i386 programs (qemu-user through binfmt_misc) would run the probe,
# but Wine's prefix takes it longer than any test may wait.
for entry in /proc/sys/fs/binfmt_misc/*; do
  if ! [ -f "$entry" ] || ! head -n 1 "$entry" 2>/dev/null | grep -qx enabled; then
    continue
  fi
  if grep -q '^magic 7f454c4601010100000000000000000002000300' "$entry" 2>/dev/null; then
    interpreter=$(sed -n 's/^interpreter //p' "$entry")
    echo "32-bit programs: no: this machine's kernel hands 32-bit programs to an emulator" \
      "($interpreter, binfmt_misc entry $(basename "$entry")), too slow for Wine" \
      "(disable that entry, on a kernel with ia32 emulation on, to run them)"
    exit 3
  fi
done

errors=$("$dir/probe" 2>&1)
status=$?
if [ $status -eq 42 ]; then
  echo "32-bit programs: yes: this machine's kernel ran a 32-bit program"
  exit 0
fi
case "$errors" in
  *"Exec format error"*)
    if [ "$(uname -m)" != x86_64 ]; then
      echo "32-bit programs: no: this is a $(uname -m) machine, whose kernel runs no 32-bit x86" \
        "programs (an x86-64 machine with ia32 emulation on runs them)"
    elif grep -qsx '# CONFIG_IA32_EMULATION is not set' "/boot/config-$(uname -r)"; then
      echo "32-bit programs: no: this machine's kernel is built without ia32 emulation" \
        "(a kernel built with CONFIG_IA32_EMULATION=y runs them)"
    else
      echo "32-bit programs: no: this machine's kernel runs no 32-bit programs" \
        "(ia32 emulation is off; boot with ia32_emulation=on to run them)"
    fi
    exit 3
    ;;
esac
echo "32-bit programs: cannot tell: the probe program ended with $status${errors:+: $errors}"
exit 1
