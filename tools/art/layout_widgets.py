"""Building blocks of the Python layout sources in assets/layouts: one function per widget kind
of docs/formats/layout.md. Pictures are named by their shipped name only; whether a name is a
sprite frame (and of which sheet) or a plain file is looked up in the art catalogue, and
layouts.py checks that the build makes it."""

import catalog

FONT = "publish/font/font3_en.fnt"
DIGITS = "publish/font/num1.png"

_FRAMES = catalog.all_frames()


def picture(name):
    """A sprite frame with its sheet when some sheet has a frame of that name, else a file."""
    if name in _FRAMES:
        return {"frame": name, "sheet": _FRAMES[name]}
    return {"file": name}


def _widget(kind, name, position, children, fields):
    w = {"kind": kind, "name": name, "position": list(position)}
    w.update(fields)
    if children:
        w["children"] = list(children)
    return w


def panel(name, position, size, *children, image=None, shade=None, **fields):
    """A container; `image` stretches a picture over it, `shade` = opacity of a black fill."""
    if image:
        fields["backgroundImage"] = picture(image)
    if shade is not None:
        fields.update(background="solid", backgroundColor=[0, 0, 0], backgroundOpacity=shade)
    return _widget("Panel", name, position, children, dict(size=list(size), **fields))


def popup(name, position, size, image, *children, **fields):
    """A pop-up panel: centred on its position so that it scales about its middle, and
    touch-enabled so that it swallows the touches meant for the map under it."""
    return panel(name, position, size, *children, image=image, anchor=[0.5, 0.5], touchEnabled=True, **fields)


def image(name, pic, position, *children, **fields):
    return _widget("ImageView", name, position, children, dict(image=picture(pic), **fields))


def button(name, normal, position, *children, pressed=None, disabled=None, **fields):
    fields = dict(normal=picture(normal), touchEnabled=True, **fields)
    if pressed:
        fields["pressed"] = picture(pressed)
    if disabled:
        fields["disabled"] = picture(disabled)
    return _widget("Button", name, position, children, fields)


def text(name, position, value="", scale=0.5, **fields):
    """A bitmap-font label of the game's font (36 pixels high), shown at `scale`."""
    return _widget("LabelBMFont", name, position, (), dict(fntFile=FONT, text=value, scale=[scale, scale], **fields))


def digits(name, position, value="0", scale=0.7, **fields):
    """An atlas label of the digit map (cells of 24 x 32)."""
    return _widget("LabelAtlas", name, position, (),
                   dict(charMap=DIGITS, cellWidth=24, cellHeight=32, startChar="0", text=value,
                        scale=[scale, scale], **fields))


def scroll(name, position, size, *children, direction="vertical", **fields):
    return _widget("ScrollView", name, position, children, dict(size=list(size), direction=direction, **fields))


def bar(name, pic, position, percent=0, **fields):
    return _widget("LoadingBar", name, position, (), dict(texture=picture(pic), percent=percent, **fields))


def scene(name, root):
    """The file: a scene node holding the UI node (tag 10000) whose GUIComponent is `root`."""
    return {"version": 1, "designSize": [960, 720],
            "root": {"name": name, "children": [
                {"name": "ui", "tag": 10000, "components": [{"type": "GUIComponent", "widget": root}]}]}}
