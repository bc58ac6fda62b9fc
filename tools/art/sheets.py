"""Draws the frames of every interface sheet and packs each sheet."""

import atlas
import catalog
import frames


def _draw(name):
    return name, frames.draw_frame(name)


def make_all(out, jobs, run_pool):
    sheets = catalog.sheets()
    names = [f for s in sorted(sheets) for f in sheets[s]]
    drawn = dict(run_pool(_draw, names, jobs))
    for sheet in sorted(sheets):
        atlas.write_sheet(out, sheet, [(f, drawn[f]) for f in sheets[sheet]])
