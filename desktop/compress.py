"""Compresses a file as Debian wants its manual pages and changelogs: gzip at the best level,
with neither the file's name nor its time inside, so two builds give the same bytes.

  python3 desktop/compress.py IN OUT
"""

import gzip
import sys

if len(sys.argv) != 3:
    raise SystemExit(__doc__)
with open(sys.argv[1], "rb") as source, open(sys.argv[2], "wb") as target:
    with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=target, mtime=0) as packed:
        packed.write(source.read())
