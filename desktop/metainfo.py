"""Writes the AppStream file from its template: every release of the changelog with its date
and notes, and the address the screenshots are published under.

  python3 desktop/metainfo.py TEMPLATE CHANGELOG SCREENSHOT_URL OUT
"""

from xml.sax.saxutils import escape, quoteattr

import changelog
import template


def releases_xml(releases):
    out = []
    for release in releases:
        out.append("    <release version=%s date=%s>" % (quoteattr(release.version), quoteattr(release.date)))
        out.append("      <description>")
        out.append("        <ul>")
        out.extend("          <li>%s</li>" % escape(item) for item in release.items)
        out.append("        </ul>")
        out.append("      </description>")
        out.append("    </release>")
    return "\n".join(out)


def main(template_path, changelog_path, screenshot_url, out_path):
    template.fill(template_path, out_path, {"RELEASES": releases_xml(changelog.read(changelog_path)),
                                            "SCREENSHOT_URL": escape(screenshot_url)})


if __name__ == "__main__":
    template.run(main, __doc__)
