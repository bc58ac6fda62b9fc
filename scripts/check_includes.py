#!/usr/bin/env python3
"""Fails when a source file includes from a room it may not use (docs/architecture.md).

Usage: check_includes.py SOURCE_ROOT

It also fails when classes of two different subsystems of the game (Classes/<subsystem>) include
each other in a circle, directly or through others: a class and its header and source count as
one, and a circle inside one subsystem is that subsystem's own business.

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


def include_graph(root):
    """Classes/ component (path without its suffix) -> the Classes/ components it includes."""
    graph = {}
    for relative in sources(root):
        if not relative.startswith("Classes/"):
            continue
        node = os.path.splitext(relative)[0]
        targets = graph.setdefault(node, set())
        with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as source:
            for match in QUOTED.finditer(source.read()):
                if match.group(1).startswith("Classes/"):
                    target = os.path.splitext(match.group(1))[0]
                    if target != node:
                        targets.add(target)
    return graph


def circles(graph):
    """The strongly connected groups of more than one component (Tarjan's algorithm, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return found


def circle_problems(root):
    out = []
    for group in circles(include_graph(root)):
        subsystems = {member.split("/")[1] for member in group}
        if len(subsystems) > 1:
            out.append("include circle across subsystems: " + " -> ".join(m[len("Classes/"):] for m in group))
    return out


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
    found += circle_problems(root)
    for problem in found:
        print(problem)
    if found:
        print(f"{len(found)} wrong-way include(s); the rooms and their rules are in docs/architecture.md")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
