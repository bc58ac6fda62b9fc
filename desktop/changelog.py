"""Reads the Debian changelog beside this file: the one place that says which version this is,
when it was released, what changed and who answers for it. The man page and the AppStream file
take their version, date and release notes from it, so they cannot drift apart from the package.
"""

import email.utils
import re

HEADER = re.compile(r"^(?P<package>[a-z0-9][a-z0-9.+-]*) \((?P<version>[^)]+)\) [^;]+;")
TRAILER = re.compile(r"^ -- (?P<maintainer>.+>)  (?P<date>.+)$")
ITEM = re.compile(r"^  \* (?P<text>.*)$")
CONTINUATION = re.compile(r"^    (?P<text>\S.*)$")


class Release:
    def __init__(self, version):
        self.version = version
        self.items = []
        self.maintainer = None
        self.date = None  # ISO 8601 day, as AppStream and the man page want it


def read(path):
    """The releases in the file, newest first; a line out of the format stops with its number."""
    releases = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line.strip():
                continue
            header, trailer = HEADER.match(line), TRAILER.match(line)
            item, more = ITEM.match(line), CONTINUATION.match(line)
            if header:
                releases.append(Release(header["version"]))
            elif releases and trailer:
                releases[-1].maintainer = trailer["maintainer"]
                releases[-1].date = email.utils.parsedate_to_datetime(trailer["date"]).date().isoformat()
            elif releases and item:
                releases[-1].items.append(item["text"])
            elif releases and releases[-1].items and more:
                releases[-1].items[-1] += " " + more["text"]
            else:
                raise SystemExit("%s:%d: not a line of a Debian changelog: %s" % (path, number, line))
    if not releases or any(r.date is None for r in releases):
        raise SystemExit("%s: every release needs its ' -- name <address>  date' line" % path)
    return releases
