"""Helpers for layout sources written in Python (assets/layouts/**/*.py), for screens with many
alike rows: a source's `layout()` returns the file's content (docs/formats/layout.md) built with
the helpers below, so that rows of slots and lists of lights come from loops, not copies. Keys
not named by a helper pass through as they are (`touchEnabled`, `visible`, `enabled`, `tag`,
`scale`, `zOrder`, `anchor`, ...). tools/art/layouts.py checks and ships the result like a layout
written as JSON.
"""

import importlib.util
import os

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


def bar(name, position, texture, percent=0, **fields):
    return _widget("LoadingBar", name, position, (), dict(texture=texture, percent=percent, **fields))


def scene(name, ui_root):
    """A scene file: the root node and, under it, the node tagged 10000 carrying the UI."""
    return {"version": 1, "designSize": [960, 720],
            "root": {"name": name, "children": [
                {"name": "ui", "tag": 10000, "components": [{"type": "GUIComponent", "widget": ui_root}]}]}}


def build(source):
    """The content of the layout that the module at `source` builds."""
    spec = importlib.util.spec_from_file_location(os.path.splitext(os.path.basename(source))[0], source)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.layout()
