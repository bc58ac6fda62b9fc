"""Ships the screen layouts of assets/layouts under the same paths ("publish/MenuScene.json").

A layout is edited by hand as the JSON the game reads (docs/formats/layout.md). Before it is
shipped, every picture, sheet frame and font it names is checked against the catalogue, so a
renamed picture breaks the build instead of a screen.
"""

import json
import os
import sys

import catalog
import layout_build


def _named_files(node, where, out):
    if isinstance(node, dict):
        if "frame" in node and "sheet" in node:
            out.append((where, "frame", node["frame"], node["sheet"]))
        elif "file" in node and isinstance(node["file"], str):
            out.append((where, "file", node["file"], None))
        for key in ("fntFile", "charMap"):
            if isinstance(node.get(key), str):
                out.append((where + "." + key, "file", node[key], None))
        for key, value in node.items():
            _named_files(value, where + "." + key, out)
    elif isinstance(node, list):
        for i, value in enumerate(node):
            _named_files(value, "%s[%d]" % (where, i), out)


def problems(path, layout, shipped, frames):
    found = []
    _named_files(layout, "root", found)
    out = []
    for where, kind, name, sheet in found:
        if kind == "file" and name not in shipped:
            out.append("%s: %s names %s, which is not shipped" % (path, where, name))
        if kind == "frame" and frames.get(name) != sheet:
            out.append("%s: %s names the frame %s of %s, which that sheet lacks" % (path, where, name, sheet))
    return out


def _widget_tree(layout):
    """The UI layer's root widget: the GUIComponent of the node tagged 10000, or None."""
    nodes = [layout.get("root", {})]
    while nodes:
        node = nodes.pop()
        for component in node.get("components", []):
            if node.get("tag") == 10000 and component.get("type") == "GUIComponent":
                return component.get("widget")
        nodes += node.get("children", [])
    return None


def twin_names(path, layout):
    """Screens find widgets by name one level at a time; two children of one parent with the
    same name would leave the second unreachable."""
    out = []
    pending = [(_widget_tree(layout), path)]
    while pending:
        widget, where = pending.pop()
        if not widget:
            continue
        where = "%s/%s" % (where, widget.get("name"))
        seen = set()
        for child in widget.get("children", []):
            if child.get("name") in seen:
                out.append("%s: two children called %s" % (where, child.get("name")))
            seen.add(child.get("name"))
            pending.append((child, where))
    return out


def make_all(out_root):
    shipped = set(p for part, files in catalog.files_by_part().items() if part != "layouts" for p in files)
    frames = catalog.all_frames()
    errors = []
    for path, source in sorted(catalog.layouts().items()):
        if source.endswith(".py"):
            layout = layout_build.build(source)
        else:
            with open(source, encoding="utf-8") as f:
                try:
                    layout = json.load(f)
                except ValueError as e:
                    errors.append("%s: not JSON: %s" % (source, e))
                    continue
        errors += problems(path, layout, shipped, frames)
        errors += twin_names(path, layout)
        target = os.path.join(out_root, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target + ".tmp", "w", encoding="utf-8", newline="\n") as f:
            json.dump(layout, f, ensure_ascii=False, indent=1)
            f.write("\n")
        os.replace(target + ".tmp", target)
    if errors:
        sys.exit("layouts:\n  " + "\n  ".join(errors))
