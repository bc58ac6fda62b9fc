/*
 * Parses a bitmap font's text file line by line. For each line, parse builds an FntLine, which
 * splits it into a tag and values, and hands it to the one FntParser, which fills the font and
 * keeps the counts the file declares. The common line must precede pages, chars and kernings,
 * since glyph bounds are checked against its sizes, and a page must precede the chars on it.
 * finish then compares the counts and gives the font away. A FormatError thrown anywhere on this
 * path ends in parse, which reports it and returns an empty font.
 */
#include "engine/formats/BMFontReader.h"

#include "engine/formats/FormatError.h"
#include "engine/formats/FormatFiles.h"

#include <charconv>
#include <map>
#include <optional>

namespace engine {

namespace {

constexpr long long kLastCodePoint = 0x10FFFF;

// One line of the file: its tag and its key=value pairs (quotes removed).
class FntLine {
public:
    // The whole line is split before its tag is looked at, so even a line whose tag the parser
    // ignores must be well formed. A blank line gives an empty tag and no values.
    explicit FntLine(std::string_view text)
    {
        std::size_t i = skipBlanks(text, 0);
        const std::size_t tagEnd = text.find_first_of(" \t", i);
        m_tag = text.substr(i, tagEnd == std::string_view::npos ? text.size() - i : tagEnd - i);
        i = tagEnd == std::string_view::npos ? text.size() : tagEnd;
        while ((i = skipBlanks(text, i)) < text.size()) {
            const std::size_t equals = text.find('=', i);
            const std::size_t blank = text.find_first_of(" \t", i);
            // A blank before the next '=' means the word at `i` has no value of its own: in "bold
            // size=12" the blank at 4 comes before the '=' at 9, and "bold" is reported. It also
            // rules out blanks between a key and its '='.
            if (equals == std::string_view::npos || (blank != std::string_view::npos && blank < equals)) {
                throw FormatError("\"" + std::string(text.substr(i, blank == std::string_view::npos ? blank : blank - i)) +
                                  "\" is not a key=value pair");
            }
            const std::string key(text.substr(i, equals - i));
            i = equals + 1;
            // Quotes let a value contain blanks, as face names often do. There is no escape
            // character: the next quote ends the value.
            if (i < text.size() && text[i] == '"') {
                const std::size_t close = text.find('"', i + 1);
                if (close == std::string_view::npos) {
                    throw FormatError("unterminated quoted value of \"" + key + "\"");
                }
                m_values[key] = std::string(text.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                const std::size_t end = std::min(text.find_first_of(" \t", i), text.size());
                // An unquoted value may be empty, and a key repeated on the line keeps its last
                // value.
                m_values[key] = std::string(text.substr(i, end - i));
                i = end;
            }
        }
    }

    std::string_view tag() const { return m_tag; }
    bool has(const std::string& key) const { return m_values.count(key) != 0; }

    const std::string& text(const std::string& key) const
    {
        const auto found = m_values.find(key);
        if (found == m_values.end()) {
            throw FormatError(std::string(m_tag) + " line lacks \"" + key + "\"");
        }
        return found->second;
    }

    long long number(const std::string& key, long long lowest, long long highest) const
    {
        const std::string& value = text(key);
        long long result = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
        // from_chars stops at the first character it cannot use, so "12px" parses as 12 but leaves
        // `end` short of the value's end. An empty value or one too large for long long sets
        // `error`.
        if (error != std::errc() || end != value.data() + value.size()) {
            throw FormatError("\"" + key + "\" is not a whole number: \"" + value + "\"");
        }
        if (result < lowest || result > highest) {
            throw FormatError("\"" + key + "\" = " + value + " lies outside " + std::to_string(lowest) + ".." +
                              std::to_string(highest));
        }
        return result;
    }

    // The default limits, like those the callers pass, fit an int, so the cast in the body loses
    // nothing.
    int integer(const std::string& key, long long lowest = -1000000, long long highest = 1000000) const
    {
        return static_cast<int>(number(key, lowest, highest));
    }

private:
    static std::size_t skipBlanks(std::string_view text, std::size_t i)
    {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
        return i;
    }

    // A view into the text given to the constructor, which must outlive this object; the values
    // are copies.
    std::string_view m_tag;
    std::map<std::string, std::string> m_values;
};

// Collects the font across readLine calls; finish is called once, after the last line.
class FntParser {
public:
    explicit FntParser(const std::string& sourceName) : m_sourceName(sourceName) {}

    void readLine(const FntLine& line)
    {
        const std::string_view tag = line.tag();
        if (tag == "info") {
            m_font.face = line.has("face") ? line.text("face") : "";
            m_font.size = line.has("size") ? line.integer("size") : 0;
        } else if (tag == "common") {
            readCommon(line);
        } else if (tag == "page") {
            readPage(line);
        } else if (tag == "chars") {
            // The highest count is the number of code points from 0 to kLastCodePoint, hence the +
            // 1. Without a count, -1 turns off the check in finish.
            m_declaredChars = line.has("count") ? line.number("count", 0, kLastCodePoint + 1) : -1;
        } else if (tag == "char") {
            readChar(line);
        } else if (tag == "kerning") {
            requireCommon(tag);
            // A pair listed twice keeps the later amount, unlike a repeated char, which is an
            // error. Neither character needs a glyph.
            m_font.kernings[BMFontData::kerningKey(codePoint(line, "first"), codePoint(line, "second"))] =
                line.integer("amount");
        }
    }

    BMFontData finish()
    {
        requireCommon("end of file");
        if (m_font.pages.empty()) {
            throw FormatError("the font has no page line");
        }
        // This count must match exactly, while the chars count below only sets a minimum: count=95
        // fails with 94 glyphs but passes with 96.
        if (m_declaredPages >= 0 && m_declaredPages != static_cast<long long>(m_font.pages.size())) {
            throw FormatError("common says pages=" + std::to_string(m_declaredPages) + " but the file has " +
                              std::to_string(m_font.pages.size()));
        }
        if (m_declaredChars > static_cast<long long>(m_font.glyphs.size())) {
            // A file cut short at a line end parses cleanly; only its own count tells.
            throw FormatError("chars count=" + std::to_string(m_declaredChars) + " but the file has " +
                              std::to_string(m_font.glyphs.size()) + " chars (cut short?)");
        }
        // Moves the font out of the member, so the parser must not be used afterwards.
        return std::move(m_font);
    }

private:
    void readCommon(const FntLine& line)
    {
        if (m_hasCommon) {
            throw FormatError("a second common line");
        }
        m_hasCommon = true;
        m_font.lineHeight = line.integer("lineHeight", 1);
        // lineHeight must already be set, as it is the upper limit here.
        m_font.base = line.integer("base", 0, m_font.lineHeight);
        m_font.scaleW = line.integer("scaleW", 1, 65536);
        m_font.scaleH = line.integer("scaleH", 1, 65536);
        m_declaredPages = line.has("pages") ? line.number("pages", 0, 1024) : -1;
    }

    void readPage(const FntLine& line)
    {
        requireCommon("page");
        const int id = line.integer("id", 0);
        // Pages are stored by position, so an id has to equal the number of pages read so far; a
        // gap or a repeat would make glyphs point at the wrong picture.
        if (id != static_cast<int>(m_font.pages.size())) {
            throw FormatError("page ids must be 0, 1, 2, ... in order; found " + std::to_string(id));
        }
        // The picture is looked for from the font's own folder: "a.png" named in
        // "publish/font/b.fnt" becomes "publish/font/a.png".
        const std::optional<std::string> file = FormatFiles::resolveRelative(m_sourceName, line.text("file"));
        if (!file) {
            throw FormatError("unsafe or empty page file \"" + line.text("file") + "\"");
        }
        m_font.pages.push_back(*file);
    }

    void readChar(const FntLine& line)
    {
        requireCommon("char");
        if (m_font.pages.empty()) {
            throw FormatError("no page line before the first char");
        }
        const char32_t code = codePoint(line, "id");
        BMFontGlyph glyph;
        glyph.width = line.integer("width", 0, m_font.scaleW);
        glyph.height = line.integer("height", 0, m_font.scaleH);
        // Width and height are read first because they limit x and y: on a page 256 wide, a glyph
        // 20 wide may start at 236 at most. Having passed their own check, they cannot make these
        // limits negative.
        glyph.x = line.integer("x", 0, m_font.scaleW - glyph.width);
        glyph.y = line.integer("y", 0, m_font.scaleH - glyph.height);
        glyph.xOffset = line.integer("xoffset");
        glyph.yOffset = line.integer("yoffset");
        glyph.xAdvance = line.integer("xadvance");
        glyph.page = line.has("page") ? line.integer("page", 0) : 0;
        // Compared with the pages read so far, so a char placed before its page's line fails even
        // if that page follows later.
        if (glyph.page >= static_cast<int>(m_font.pages.size())) {
            throw FormatError("char " + std::to_string(code) + " lies on page " + std::to_string(glyph.page) +
                              ", which the font does not have");
        }
        if (!m_font.glyphs.emplace(code, glyph).second) {
            throw FormatError("char " + std::to_string(code) + " appears twice");
        }
    }

    static char32_t codePoint(const FntLine& line, const char* key)
    {
        return static_cast<char32_t>(line.number(key, 0, kLastCodePoint));
    }

    void requireCommon(std::string_view where) const
    {
        if (!m_hasCommon) {
            throw FormatError("no common line before " + std::string(where));
        }
    }

    // A reference, so the string given to the constructor must outlive the parser.
    const std::string& m_sourceName;
    BMFontData m_font;
    bool m_hasCommon = false;
    long long m_declaredPages = -1;
    long long m_declaredChars = -1;
};

} // namespace

BMFontData BMFontReader::readFile(const std::string& path)
{
    const std::optional<std::string> text = FormatFiles::read(path, "bitmap font");
    return text ? parse(*text, path) : BMFontData();
}

BMFontData BMFontReader::parse(std::string_view text, const std::string& sourceName)
{
    FntParser parser(sourceName);
    int lineNumber = 0;
    try {
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = text.substr(start, end - start);
            // Drops the '\r' of a Windows line ending, which would otherwise become part of the
            // line's last value and make a number there invalid.
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            // Counted before the line is parsed, so an error thrown by FntLine or readLine carries
            // the right number, starting at 1.
            ++lineNumber;
            parser.readLine(FntLine(line));
            start = end + 1;
        }
        lineNumber = 0;  // what finish() finds wrong concerns the whole file
        return parser.finish();
    } catch (const FormatError& error) {
        const std::string where = lineNumber > 0 ? "line " + std::to_string(lineNumber) + ": " : "";
        FormatFiles::reportDamaged("bitmap font", sourceName, where + error.what());
    }
    return BMFontData();
}

} // namespace engine
