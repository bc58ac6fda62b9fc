#!/usr/bin/python3
"""Builds one layout file of publish/ from its source in assets/layouts.

usage: build_layout.py SOURCE.py OUT.json
The source is a Python module whose `layout()` returns the file's tree, built with the functions
of tools/layout/widgets.py. The tree is checked before it is written: every widget kind is one the
engine reads, and no two children of one parent share a name (the game finds widgets by name, one
level at a time, and would silently take the first)."""

import importlib.util
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import widgets  # noqa: E402

KINDS = {"Widget", "Panel", "Button", "ImageView", "LabelAtlas", "LabelBMFont", "ScrollView", "LoadingBar"}


def check(widget, where):
    if widget["kind"] not in KINDS:
        raise widgets.LayoutError("%s: unknown kind %r" % (where, widget["kind"]))
    seen = set()
    for child in widget.get("children", []):
        if child["name"] in seen:
            raise widgets.LayoutError("%s: two children called %r" % (where, child["name"]))
        seen.add(child["name"])
        check(child, where + "/" + child["name"])


def main():
    source, out = sys.argv[1], sys.argv[2]
    spec = importlib.util.spec_from_file_location("layout_source", source)
    module = importlib.util.module_from_spec(spec)
    try:
        spec.loader.exec_module(module)
        tree = module.layout()
        root = tree["root"]["children"][0]["components"][0]["widget"]
        check(root, root["name"])
    except widgets.LayoutError as e:
        sys.exit("%s: %s" % (source, e))
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out + ".tmp", "w", encoding="utf-8", newline="\n") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")
    os.replace(out + ".tmp", out)


if __name__ == "__main__":
    main()
