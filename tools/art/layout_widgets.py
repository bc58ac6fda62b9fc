"""Widget functions of the map's layout source (assets/layouts/publish/MapScene.py), over the
helpers of layout_build.py: a picture is named by its shipped name only and becomes a frame of its
sheet or a plain file as the art catalogue says (layouts.py then checks that the build makes it),
children follow the widget's own arguments, labels take one scale, and a pop-up is centred (so it
scales about its middle) and touch-enabled (so it swallows the touches meant for the map)."""

import catalog
import layout_build
from layout_build import scene  # noqa: F401  (the sources take everything from here)

_FRAMES = catalog.all_frames()


def picture(name):
    return layout_build.frame(name, _FRAMES[name]) if name in _FRAMES else layout_build.file(name)


def panel(name, position, size, *children, image=None, shade=None, **fields):
    """A container; `image` stretches a picture over it, `shade` = opacity of a black fill."""
    if image:
        fields["backgroundImage"] = picture(image)
    if shade is not None:
        fields.update(background="solid", backgroundColor=[0, 0, 0], backgroundOpacity=shade)
    return layout_build.panel(name, position, size, children, **fields)


def popup(name, position, size, image, *children, **fields):
    return panel(name, position, size, *children, image=image, anchor=[0.5, 0.5], touchEnabled=True, **fields)


def image(name, pic, position, *children, **fields):
    return layout_build.image(name, position, picture(pic), children, **fields)


def button(name, normal, position, *children, pressed=None, disabled=None, **fields):
    if disabled:
        fields["disabled"] = picture(disabled)
    return layout_build.button(name, position, picture(normal), picture(pressed) if pressed else None, children,
                               touchEnabled=True, **fields)


def text(name, position, value="", scale=0.5, **fields):
    """A label of the game's font (36 pixels high), shown at `scale`."""
    return layout_build.words(name, position, value, scale=[scale, scale], **fields)


def digits(name, position, value="0", scale=0.7, **fields):
    return layout_build.digits(name, position, value, scale=[scale, scale], **fields)


def scroll(name, position, size, *children, direction="vertical", **fields):
    if children:
        fields["children"] = list(children)
    return layout_build.scroll(name, position, size, direction=direction, **fields)


def bar(name, pic, position, percent=0, **fields):
    return layout_build.bar(name, position, picture(pic), percent, **fields)
