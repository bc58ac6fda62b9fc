"""Renders the bitmap fonts (BMFont text files with one page) and the digit maps.

Glyphs are white with a dark outline, so a label's colour tints the letters and
keeps the outline dark.
"""

import os

from PIL import Image, ImageDraw

import atlas
import catalog
import draw


def charset(spec):
    if spec == "ascii":
        return [chr(i) for i in range(32, 127)]
    return list(spec)


def glyph(face, ch, outline):
    """(picture or None, xoffset, top relative to the baseline, xadvance)."""
    x0, y0, x1, y1 = face.getbbox(ch, stroke_width=outline, anchor="ls")
    advance = int(round(face.getlength(ch))) + outline
    if x1 <= x0 or y1 <= y0 or ch == " ":
        return None, 0, 0, advance
    pic = Image.new("RGBA", (x1 - x0, y1 - y0), (0, 0, 0, 0))
    ImageDraw.Draw(pic).text((-x0, -y0), ch, font=face, fill=(255, 255, 255, 255), anchor="ls",
                             stroke_width=outline, stroke_fill=draw.OUTLINE)
    return pic, x0, y0, advance


def bmfont(out, fnt_path, desc):
    face = draw.ImageFont.truetype(os.path.join(draw.FONT_DIR, desc["face"]), desc["size"])
    outline = desc["outline"]
    glyphs = {ch: glyph(face, ch, outline) for ch in charset(desc["chars"])}
    # A line is as tall as the inked glyphs reach, from the highest top to the lowest descender:
    # the face's own line gap would push a third line of a small card past its edge.
    drawn = [(top, top + pic.height) for pic, _, top, _ in glyphs.values() if pic is not None]
    base = -min(t for t, _ in drawn)
    line_height = max(b for _, b in drawn) + base
    pictures = [("%d" % ord(ch), g[0]) for ch, g in glyphs.items() if g[0] is not None]
    aliases = {}
    for ch, text in desc.get("aliases", {}).items():
        pic, x0, top, _ = glyphs[text[0]]
        aliases[ch] = (text[0], x0, top, sum(glyphs[t][3] for t in text))
    size, rects = atlas.pack(pictures, max_width=512)
    page = Image.new("RGBA", size, (0, 0, 0, 0))
    for name, pic in pictures:
        page.paste(pic, rects[name][:2])
    draw.save_png(page, out, desc["page"])
    info = 'info face="%s" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 ' \
           'padding=0,0,0,0 spacing=2,2' % (desc["face"][:-4], desc["size"])
    lines = [info,
             "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0" % (line_height, base, size[0], size[1]),
             'page id=0 file="%s"' % os.path.basename(desc["page"]),
             "chars count=%d" % (len(glyphs) + len(aliases))]
    for ch in sorted(glyphs, key=ord):
        pic, x0, top, adv = glyphs[ch]
        x, y, w, h = rects.get("%d" % ord(ch), (0, 0, 0, 0))
        lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15"
                     % (ord(ch), x, y, w, h, x0, base + top if pic else base, adv))
    for ch in sorted(aliases, key=ord):
        source, x0, top, adv = aliases[ch]
        x, y, w, h = rects["%d" % ord(source)]
        lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15"
                     % (ord(ch), x, y, w, h, x0, base + top, adv))
    path = os.path.join(out, fnt_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(path + ".tmp", path)


def digit_map(out, path, desc):
    cw, ch = desc["cell"]
    chars = desc["chars"]
    assert chars[0] == desc["first"]
    face = draw.ImageFont.truetype(os.path.join(draw.FONT_DIR, desc["face"]), int(ch * 0.85))
    pic = Image.new("RGBA", (cw * len(chars), ch), (0, 0, 0, 0))
    d = ImageDraw.Draw(pic)
    for i, c in enumerate(chars):
        d.text((i * cw + cw / 2, ch / 2), c, font=face, fill=(255, 255, 255, 255), anchor="mm",
               stroke_width=desc["outline"], stroke_fill=draw.OUTLINE)
    draw.save_png(pic, out, path)


def make_all(out):
    for path, desc in sorted(catalog.fonts().items()):
        bmfont(out, path, desc)
    for path, desc in sorted(catalog.digit_maps().items()):
        digit_map(out, path, desc)
