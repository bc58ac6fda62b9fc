"""Writes the manual page zorvanel.6 from its template, taking the options and keys from the
README's tables and the version and date from the changelog, so the page says what the README
says and names the version it ships with.

  python3 desktop/manpage.py TEMPLATE README CHANGELOG OUT
"""

import re

import changelog
import template

SECTION = "## Options of `zorvanel`"
CODE = re.compile(r"`([^`]*)`")


def roff_text(text):
    """A table cell's markdown as roff: code spans bold, minus signs as minus signs."""
    text = text.replace("\\", "\\e")
    parts = CODE.split(text)
    for i in range(1, len(parts), 2):
        parts[i] = "\\fB" + parts[i].replace("-", "\\-") + "\\fR"
    line = "".join(parts)
    # A line starting with a dot or an apostrophe would be read as a request.
    return "\\&" + line if line[:1] in (".", "'") else line


def roff_term(cell):
    """The left column: the option or key in bold, its argument in italics."""
    words = cell.strip("`").split(" ", 1) if cell.startswith("`--") else [cell]
    term = "\\fB" + words[0].replace("-", "\\-") + "\\fR"
    if len(words) > 1:
        term += " \\fI" + words[1] + "\\fR"
    return term


def tables(readme_path):
    """The rows of each table under the README's options heading, by the name of its first
    column, and under "notes" the paragraph that follows each table."""
    with open(readme_path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if SECTION not in lines:
        raise SystemExit("%s: no section '%s' to take the options from" % (readme_path, SECTION))
    found, header, notes = {}, None, None
    for line in lines[lines.index(SECTION) + 1:]:
        if line.startswith("## "):
            break
        if line.startswith("|"):
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if header is None:
                header, notes = cells[0], None
                found[header] = []
            elif not set(cells[0]) <= set("-:"):
                found[header].append(cells)
        elif header is not None and not line.strip():
            notes = []
            found[header + " notes"] = notes
            header = None
        elif notes is not None and line.strip():
            notes.append(line)
        else:
            notes = None
    return found


def roff_paragraph(lines):
    return ".PP\n" + roff_text(" ".join(lines)) if lines else ""


def roff_rows(rows):
    return "\n".join(".TP\n%s\n%s" % (roff_term(term), roff_text(effect)) for term, effect in rows)


def main(template_path, readme_path, changelog_path, out_path):
    found = tables(readme_path)
    for column in ("option", "key"):
        if not found.get(column):
            raise SystemExit("%s: no table of the %ss under '%s'" % (readme_path, column, SECTION))
    release = changelog.read(changelog_path)[0]
    keys = roff_rows(found["key"]) + "\n" + roff_paragraph(found.get("key notes", []))
    template.fill(template_path, out_path, {"VERSION": release.version, "DATE": release.date,
                                            "OPTIONS": roff_rows(found["option"]), "KEYS": keys})


if __name__ == "__main__":
    template.run(main, __doc__)
