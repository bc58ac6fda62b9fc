"""Ships the screen layouts of assets/layouts under the same paths ("publish/MenuScene.json").

Run as `layouts.py --names OUT_DIR`, it writes LayoutNames.h, the header of every layout's widget
names (the build makes it before compiling the game; it needs nothing but the layout sources).

A layout is edited by hand as the JSON the game reads (docs/formats/layout.md). Before it is
shipped, every picture, sheet frame and font it names is checked against the catalogue, so a
renamed picture breaks the build instead of a screen.
"""

import json
import os
import re
import sys

if __name__ == "__main__":
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                    "assets", "art"))

import catalog  # noqa: E402
import layout_build  # noqa: E402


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


def read(source):
    """The layout a source gives, or raises ValueError naming the source."""
    if source.endswith(".py"):
        return layout_build.build(source)
    with open(source, encoding="utf-8") as f:
        try:
            return json.load(f)
        except ValueError as e:
            raise ValueError("%s: not JSON: %s" % (source, e)) from e


def widget_kinds(layout):
    """Every widget name of a layout's UI tree with the kinds it has there, in tree order."""
    kinds = {}
    pending = [_widget_tree(layout)]
    while pending:
        widget = pending.pop(0)
        if not widget:
            continue
        kinds.setdefault(widget.get("name", ""), set()).add(widget.get("kind", "Widget"))
        pending += widget.get("children", [])
    kinds.pop("", None)
    return kinds


def _identifier(name):
    out = re.sub(r"[^A-Za-z0-9_]", "_", name)
    return "_" + out if out[0].isdigit() else out


NAMES_HEADER_TOP = """// Made by tools/art/layouts.py from the layouts in assets/layouts at build time: every widget name
// of every layout, with the kinds of widget it names there. Code that looks a widget up by name
// uses these, so a widget renamed or removed in a layout fails the build of what names it.
#pragma once

#include <string>

namespace layout {

struct WidgetName {
    const char* name;
    const char* kind;  // "Button", or "Button|ImageView" for a name given to widgets of two kinds
    constexpr operator const char*() const { return name; }
    operator std::string() const { return name; }
    friend bool operator==(const std::string& text, const WidgetName& widget) { return text == widget.name; }
};

// "a/b/c": a path as Helper::seekWidgetByPath and the UI test driver follow it, each name found
// somewhere under the one before.
inline std::string path(const WidgetName& first) { return first.name; }
template <class... Rest>
std::string path(const WidgetName& first, const Rest&... rest)
{
    return std::string(first.name) + "/" + path(rest...);
}

"""


def names_header():
    """The text of LayoutNames.h: a namespace per layout, a constant per widget name."""
    lines = [NAMES_HEADER_TOP]
    for path, source in sorted(catalog.layouts().items()):
        scope = _identifier(os.path.splitext(os.path.basename(path))[0])
        lines.append("namespace %s {  // %s\n" % (scope, path))
        for name, kinds in sorted(widget_kinds(read(source)).items()):
            lines.append('inline constexpr WidgetName %s{"%s", "%s"};\n' % (_identifier(name), name, "|".join(sorted(kinds))))
        lines.append("}  // namespace %s\n\n" % scope)
    lines.append("}  // namespace layout\n")
    return "".join(lines)


def write_names_header(out_dir):
    """Writes LayoutNames.h into out_dir, touching it only when its text changes so that what
    includes it is rebuilt only then."""
    text = names_header()
    target = os.path.join(out_dir, "LayoutNames.h")
    os.makedirs(out_dir, exist_ok=True)
    try:
        with open(target, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(target + ".tmp", "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(target + ".tmp", target)


def make_all(out_root):
    shipped = set(p for part, files in catalog.files_by_part().items() if part != "layouts" for p in files)
    frames = catalog.all_frames()
    errors = []
    for path, source in sorted(catalog.layouts().items()):
        try:
            layout = read(source)
        except ValueError as e:
            errors.append(str(e))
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


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "--names":
        sys.exit("usage: layouts.py --names OUT_DIR")
    try:
        write_names_header(sys.argv[2])
    except ValueError as e:
        sys.exit("layouts: %s" % e)
