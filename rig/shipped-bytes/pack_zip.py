#!/usr/bin/env python3
"""Packs the release ZIP so that the same files always give the same bytes: the entries in the
order given, all inside one top folder, each folder before what it holds, every entry with the
one time of SOURCE_DATE_EPOCH (UTC, as the ZIP's DOS date and time), fixed modes (0644 files,
0755 folders), deflated at level 9, and no extra fields (no second time stamps, no owner).

    SOURCE_DATE_EPOCH=SECONDS python3 rig/shipped-bytes/pack_zip.py OUT.zip FROM-DIR TOP-FOLDER \
        FILE...

Each FILE is a path below FROM-DIR with / between its folders; it is stored as
TOP-FOLDER/FILE. The ZIP is written beside OUT.zip first and then renamed over it; where that
fails, the part written is removed, OUT.zip stays as it was, and the one line says why.
"""
import os
import sys
import time
import zipfile

# The earliest time a ZIP's DOS date can hold.
EARLIEST = (1980, 1, 1, 0, 0, 0)
UNIX = 3  # "made by" system: the modes below are Unix modes
FILE_MODE = 0o100644
FOLDER_MODE = 0o040755
MSDOS_FOLDER = 0x10


def entry(name, mode, when):
    info = zipfile.ZipInfo(name, date_time=when)
    info.create_system = UNIX
    info.external_attr = mode << 16
    if mode == FOLDER_MODE:
        info.external_attr |= MSDOS_FOLDER
    else:
        info.compress_type = zipfile.ZIP_DEFLATED
    return info


def main(argv):
    if len(argv) < 5:
        sys.exit("usage: SOURCE_DATE_EPOCH=SECONDS pack_zip.py OUT.zip FROM-DIR TOP-FOLDER FILE...")
    out, source, top, files = argv[1], argv[2], argv[3].strip("/"), argv[4:]
    epoch = os.environ.get("SOURCE_DATE_EPOCH", "")
    if not epoch.isdigit():
        sys.exit(f"pack_zip.py: SOURCE_DATE_EPOCH must be a whole number of seconds, not '{epoch}'")
    when = max(EARLIEST, time.gmtime(int(epoch))[:6])
    # DOS times count whole pairs of seconds.
    when = when[:5] + (when[5] - when[5] % 2,)

    partial = out + ".partial"
    try:
        pack(partial, source, top, files, when)
        os.replace(partial, out)
    except BaseException as error:
        if os.path.exists(partial):
            os.remove(partial)
        if isinstance(error, OSError):
            sys.exit(f"pack_zip.py: {out} not written: {error.filename or partial}: "
                     f"{error.strerror}")
        raise


def pack(path, source, top, files, when):
    """Writes the ZIP of FILES (below SOURCE, stored below TOP) to PATH, every entry at WHEN."""
    with zipfile.ZipFile(path, "w", compresslevel=9) as archive:
        folders = set()
        for name in files:
            parts = [top] + name.split("/")
            for depth in range(1, len(parts)):
                folder = "/".join(parts[:depth]) + "/"
                if folder not in folders:
                    folders.add(folder)
                    archive.writestr(entry(folder, FOLDER_MODE, when), b"")
            with open(os.path.join(source, *name.split("/")), "rb") as f:
                archive.writestr(entry("/".join(parts), FILE_MODE, when), f.read())


if __name__ == "__main__":
    main(sys.argv)
