"""Fills the @NAME@ places of a template file, as the desktop tools write their outputs."""

import re
import sys

PLACE = re.compile(r"@[A-Z_]+@")


def fill(template_path, out_path, values):
    """Writes the template with each @NAME@ replaced by values[NAME]; a place left unfilled stops."""
    with open(template_path, encoding="utf-8") as f:
        text = f.read()
    for name, value in values.items():
        text = text.replace("@%s@" % name, value)
    left = PLACE.search(text)
    if left:
        raise SystemExit("%s: nothing fills %s" % (template_path, left.group()))
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(text)


def run(main, doc):
    """Calls main with the command line's arguments, or prints the tool's usage."""
    if len(sys.argv) != main.__code__.co_argcount + 1:
        raise SystemExit(doc)
    main(*sys.argv[1:])
