"""Writes the layout files (publish/*.json, docs/formats/layout.md) from their readable sources.

A source is a module in assets/layouts whose `layout()` returns the file's content, built with
the helpers below so that rows of slots and lists of lights come from loops, not copies. Keys
not named by a helper pass through as they are (`touchEnabled`, `visible`, `enabled`, `tag`,
`scale`, `zOrder`, `anchor`, ...).
"""

import importlib.util
import json
import os

import catalog

DIGITS = {"charMap": "publish/font/num1.png", "cellWidth": 24, "cellHeight": 32, "startChar": "0"}
FONT = "publish/font/font3_en.fnt"


def file(path):
    return {"file": path}


def frame(name, sheet):
    return {"frame": name, "sheet": sheet}


def _widget(kind, name, position, children, fields):
    out = {"kind": kind, "name": name, "position": list(position)}
    out.update(fields)
    if children:
        out["children"] = list(children)
    return out


def widget(name, position, size, children=(), **fields):
    return _widget("Widget", name, position, children, dict(size=list(size), **fields))


def panel(name, position, size, children=(), **fields):
    return _widget("Panel", name, position, children, dict(size=list(size), **fields))


def image(name, position, picture, children=(), **fields):
    return _widget("ImageView", name, position, children, dict(image=picture, **fields))


def button(name, position, normal, pressed=None, children=(), **fields):
    pictures = {"normal": normal}
    if pressed:
        pictures["pressed"] = pressed
    return _widget("Button", name, position, children, dict(pictures, **fields))


def digits(name, position, text="0", **fields):
    return _widget("LabelAtlas", name, position, (), dict(DIGITS, text=text, **fields))


def words(name, position, text, **fields):
    return _widget("LabelBMFont", name, position, (), dict(fntFile=FONT, text=text, **fields))


def scroll(name, position, size, **fields):
    return _widget("ScrollView", name, position, (), dict(size=list(size), **fields))


def scene(name, ui_root):
    """A scene file: the root node and, under it, the node tagged 10000 carrying the UI."""
    return {"version": 1, "designSize": [960, 720],
            "root": {"name": name, "children": [
                {"name": "ui", "tag": 10000, "components": [{"type": "GUIComponent", "widget": ui_root}]}]}}


def load_source(path):
    spec = importlib.util.spec_from_file_location(os.path.splitext(os.path.basename(path))[0],
                                                  os.path.join(catalog.ASSETS, os.path.relpath(path, "assets")))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def make_all(out):
    for target, source in sorted(catalog.layouts().items()):
        content = load_source(source).layout()
        path = os.path.join(out, target)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(content, f, indent=1, ensure_ascii=False)
            f.write("\n")
