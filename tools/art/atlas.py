"""Packs named pictures into one atlas and writes the sheet's plist beside it."""

import os
from xml.sax.saxutils import escape

from PIL import Image

import draw

PAD = 2


def pack(pictures, max_width=1024):
    """pictures: [(name, PIL picture)] -> (atlas size, {name: (x, y, w, h)}); shelf packing,
    tallest first, names breaking ties so the layout never depends on dict order."""
    order = sorted(pictures, key=lambda np: (-np[1].height, -np[1].width, np[0]))
    widest = max(p.width for _, p in pictures) + 2 * PAD
    width = max(widest, min(max_width, _shelf_width(pictures)))
    x = y = PAD
    shelf = 0
    rects = {}
    for name, pic in order:
        if x + pic.width + PAD > width:
            x, y = PAD, y + shelf + PAD
            shelf = 0
        rects[name] = (x, y, pic.width, pic.height)
        x += pic.width + PAD
        shelf = max(shelf, pic.height)
    return (width, y + shelf + PAD), rects


def _shelf_width(pictures):
    area = sum((p.width + PAD) * (p.height + PAD) for _, p in pictures)
    return int(area ** 0.5 * 1.15) + 2 * PAD


def plist_text(texture_name, size, rects):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>",
             "    <key>frames</key>", "    <dict>"]
    for name in sorted(rects):
        x, y, w, h = rects[name]
        lines += ["        <key>%s</key>" % escape(name), "        <dict>",
                  "            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
                  "            <key>offset</key><string>{0,0}</string>",
                  "            <key>sourceSize</key><string>{%d,%d}</string>" % (w, h),
                  "            <key>rotated</key><false/>", "        </dict>"]
    lines += ["    </dict>", "    <key>metadata</key>", "    <dict>",
              "        <key>textureFileName</key><string>%s</string>" % escape(texture_name),
              "        <key>size</key><string>{%d,%d}</string>" % size, "    </dict>", "</dict>",
              "</plist>", ""]
    return "\n".join(lines)


def write_sheet(out_root, plist_path, pictures):
    """Writes plist_path and its atlas (same name, .png) under out_root; returns the rects."""
    size, rects = pack(pictures)
    atlas = Image.new("RGBA", size, (0, 0, 0, 0))
    lookup = dict(pictures)
    for name, (x, y, w, h) in rects.items():
        atlas.paste(lookup[name], (x, y))
    png_rel = plist_path[: -len(".plist")] + ".png"
    draw.save_png(atlas, out_root, png_rel)
    full = os.path.join(out_root, plist_path)
    tmp = full + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(plist_text(os.path.basename(png_rel), size, rects))
    os.replace(tmp, full)
    return rects
