#!/usr/bin/env python3
"""Fails when a source file includes from a room it may not use (docs/architecture.md).

Usage: check_includes.py SOURCE_ROOT

Each quoted include is resolved to the room it comes from: by its first folder when that is a
room ("Classes/data/DBHelper.h"), otherwise beside the including file ("LaunchOptions.h" in
platform/). One line per wrong-way include, then exit status 1; nothing and 0 when all is well.
"""
import os
import re
import sys

ROOMS = ("engine", "platform", "Classes", "tools", "autoplay", "tests", "bench", "fuzz")

# Which rooms each room may include from, besides its own.
MAY_USE = {
    "engine": set(),
    "Classes": {"engine"},
    "autoplay": {"engine", "Classes"},
    "platform": {"engine", "Classes", "autoplay"},
    "tools": {"engine", "Classes"},
    "tests": {"engine", "Classes", "autoplay", "platform", "tools"},
    "bench": {"engine", "Classes", "autoplay", "platform", "tools"},
    "fuzz": {"engine", "Classes", "tools"},
}

# The game reaches SDL and SQLite only through the engine and its one data-store class.
SYSTEM_INCLUDES = re.compile(r"#\s*include\s*<(SDL[^>]*|sqlite3\.h)>")
SYSTEM_ALLOWED = {"Classes": {"Classes/data/DBHelper.cpp"}}

QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")


def room_of_include(path, including_file):
    first = path.split("/", 1)[0]
    if first in ROOMS:
        return first, path
    beside = os.path.normpath(os.path.join(os.path.dirname(including_file), path))
    return beside.split("/", 1)[0], beside


def is_header_only(root, header):
    """A header with no source file beside it: constants and names, nothing to link."""
    stem, _ = os.path.splitext(header)
    return not os.path.exists(os.path.join(root, stem + ".cpp"))


def problems_in(root, relative):
    room = relative.split("/", 1)[0]
    try:
        with open(os.path.join(root, relative), encoding="utf-8") as source:
            text = source.read()
    except (OSError, UnicodeDecodeError) as error:
        return [f"{relative}: cannot be read ({error})"]
    found = []
    for match in QUOTED.finditer(text):
        target_room, target = room_of_include(match.group(1), relative)
        line = text.count("\n", 0, match.start()) + 1
        if target_room == room or target_room not in ROOMS:
            continue
        if target_room not in MAY_USE[room]:
            found.append(f"{relative}:{line}: {room}/ may not include {match.group(1)} ({target_room}/)")
        elif room == "autoplay" and target_room == "Classes" and not is_header_only(root, target):
            found.append(f"{relative}:{line}: autoplay/ reads only the game's header-only names, "
                         f"not {match.group(1)}")
    if room in SYSTEM_ALLOWED or room == "Classes":
        for match in SYSTEM_INCLUDES.finditer(text):
            if relative not in SYSTEM_ALLOWED.get(room, set()):
                line = text.count("\n", 0, match.start()) + 1
                found.append(f"{relative}:{line}: the game reaches <{match.group(1)}> only through the engine "
                             f"or DBHelper")
    return found


def sources(root):
    for room in ROOMS:
        for folder, _, files in os.walk(os.path.join(root, room)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print("usage: check_includes.py SOURCE_ROOT", file=sys.stderr)
        return 2
    root = argv[1]
    found = [problem for relative in sources(root) for problem in problems_in(root, relative)]
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} wrong-way include(s); the rooms and their rules are in docs/architecture.md")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
