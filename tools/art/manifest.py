"""Writes the manifest of the art, sound, font and map files: one line per shipped
file with its size and SHA-256, so a build can be checked and two builds compared."""

import hashlib
import os
import sys

import catalog


def write(out):
    files = catalog.all_files()
    missing = [f for f in files if not os.path.isfile(os.path.join(out, f))]
    if missing:
        sys.exit("manifest: %d shipped files were not made, first: %s" % (len(missing), missing[0]))
    lines = ["# path\tbytes\tsha256"]
    for f in files:
        with open(os.path.join(out, f), "rb") as fh:
            data = fh.read()
        lines.append("%s\t%d\t%s" % (f, len(data), hashlib.sha256(data).hexdigest()))
    path = os.path.join(out, catalog.MANIFEST)
    with open(path + ".tmp", "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(lines) + "\n")
    os.replace(path + ".tmp", path)
