#!/usr/bin/python3
"""Builds one part of the shipped asset tree from the sources in assets/.

usage: make.py PART OUT_DIR [--jobs N] [--stamp FILE]
PART is one of: pictures, sheets, animations, fonts, map, sounds, layouts, manifest.
"""

import argparse
import multiprocessing
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets", "art"))
sys.path.insert(0, HERE)

import catalog  # noqa: E402
import draw  # noqa: E402


def run_pool(func, items, jobs):
    if jobs <= 1:
        return [func(i) for i in items]
    with multiprocessing.get_context("fork").Pool(jobs) as pool:
        return pool.map(func, items, chunksize=1)


def save_rendered(out, rendered):
    for path, picture in rendered:
        draw.save_png(picture, out, path)


def _render_picture(item):
    import pictures
    return pictures.render(item)


def make_pictures(out, jobs):
    items = sorted(catalog.pictures().items(), key=lambda kv: (kv[1]["kind"] != "battlefield", kv[0]))
    save_rendered(out, run_pool(_render_picture, items, jobs))


def make_sheets(out, jobs):
    import sheets
    sheets.make_all(out, jobs, run_pool)


def make_animations(out, jobs):
    import animations
    animations.make_all(out, jobs, run_pool)


def make_fonts(out, jobs):
    import fonts
    fonts.make_all(out)


def make_map(out, jobs):
    import tilemap
    tilemap.make_all(out)


def make_sounds(out, jobs):
    import sounds
    sounds.make_all(out, jobs, run_pool)


def make_layouts(out, jobs):
    import layouts
    layouts.make_all(out)


def make_manifest(out, jobs):
    import manifest
    manifest.write(out)


PARTS = {"pictures": make_pictures, "sheets": make_sheets, "animations": make_animations,
         "fonts": make_fonts, "map": make_map, "sounds": make_sounds, "layouts": make_layouts,
         "manifest": make_manifest}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("part", choices=sorted(PARTS))
    ap.add_argument("out")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--stamp")
    a = ap.parse_args()
    PARTS[a.part](a.out, a.jobs)
    if a.stamp:
        with open(a.stamp, "w") as f:
            f.write("done\n")


if __name__ == "__main__":
    main()
