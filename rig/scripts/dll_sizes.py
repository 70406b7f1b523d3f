#!/usr/bin/env python3
"""What a plug-in DLL's bytes are made of: its sections (MinGW's objdump -h) and, from the link
map the build writes beside it (Pelmora*.map), the inputs that fill its code, unwinding tables
and constants, grouped by library member.

    python3 rig/scripts/dll_sizes.py build/win32/bin/PelmoraEnglish.dll build/win64/bin/...
"""
import collections
import os
import re
import struct
import subprocess
import sys

# What each section holds.
PURPOSES = {
    ".text": "code",
    ".eh_frame": "unwinding tables (DWARF, for C++ exceptions)",
    ".pdata": "unwinding tables (function table)",
    ".xdata": "unwinding tables (unwind codes)",
    ".rdata": "constants, texts, tables",
    ".data": "initialised data",
    ".bss": "zeroed data (no file bytes)",
    ".edata": "exports (the seven names)",
    ".idata": "imports (system DLLs)",
    ".CRT": "C runtime start-up pointers",
    ".tls": "thread-local storage template",
    ".rsrc": "resources: bitmap 1030, dialog 101, version",
    ".reloc": "base relocations",
    ".gnu_debuglink": "name and CRC of the .debug file",
}


def machine_of(path):
    with open(path, "rb") as f:
        data = f.read(4096)
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    return struct.unpack_from("<H", data, pe + 4)[0]


def sections(path):
    objdump = "x86_64-w64-mingw32-objdump" if machine_of(path) == 0x8664 else "i686-w64-mingw32-objdump"
    out = subprocess.run([objdump, "-h", path], capture_output=True, text=True, check=True).stdout
    found = []
    for line in out.splitlines():
        m = re.match(r"^\s+\d+\s+(\S+)\s+([0-9a-f]+)\s", line)
        if m:
            found.append((m.group(1), int(m.group(2), 16)))
    return found


def contributors(map_path):
    """Bytes of .text, .eh_frame/.pdata/.xdata and .rdata by input, from a GNU ld map."""
    sizes = collections.Counter()
    pending = None
    in_memory_map = False
    for line in open(map_path, errors="replace"):
        line = line.rstrip("\n")
        if line.startswith("Linker script and memory map"):
            in_memory_map = True
            continue
        if not in_memory_map:
            continue
        m = re.match(r"^ (\.[\w$.]+)\s*$", line)
        if m:
            pending = m.group(1)
            continue
        m = re.match(r"^ (\.[\w$.]+)?\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+)\s*$", line)
        name = (m.group(1) or pending) if m else None
        pending = None
        if not name or not re.search(r"\.(o|obj)\)?$", m.group(4)):
            continue
        section = name.split("$")[0]
        for kind in (".text", ".rdata", ".eh_frame", ".pdata", ".xdata"):
            if section.startswith(kind):
                section = kind
                break
        else:
            continue
        source = m.group(4)
        member = re.search(r"(lib[\w+-]+\.a)\(([^)]*)\)", source)
        if member:
            group = member.group(1) + "(" + re.sub(r"^lib(32|64)_lib\w+_a-", "", member.group(2)) + ")"
        elif "/CMakeFiles/" in source:
            group = "the plug-in's own objects"
        else:
            group = os.path.basename(source)
        sizes[(section, group)] += int(m.group(3), 16)
    return sizes


def main(paths):
    for path in paths:
        size = os.path.getsize(path)
        print(f"## {os.path.basename(os.path.dirname(os.path.dirname(path)))}/"
              f"{os.path.basename(path)}: {size} bytes ({size / 1024:.1f} KiB)\n")
        print("| Section | Holds | Bytes |")
        print("|---|---|---|")
        total = 0
        for name, length in sections(path):
            if name != ".bss":
                total += length
            print(f"| {name} | {PURPOSES.get(name, '')} | {length} |")
        print(f"| (headers, alignment) | | {size - total} |\n")
        map_path = os.path.splitext(path)[0] + ".map"
        if not os.path.exists(map_path):
            continue
        sizes = contributors(map_path)
        by_group = collections.Counter()
        for (section, group), length in sizes.items():
            by_group[group] += length
        print("| Input (library member) | Code, unwinding tables and constants, bytes |")
        print("|---|---|")
        for group, length in by_group.most_common(16):
            print(f"| {group} | {length} |")
        print()


if __name__ == "__main__":
    main(sys.argv[1:])
