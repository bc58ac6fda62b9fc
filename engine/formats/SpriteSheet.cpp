/*
 * Turns the property-list XML of a sprite sheet into a SpriteSheet, all or nothing. parse hands
 * the text to readSheet, which loads the XML, reads the metadata and then builds the frames one by
 * one against the picture size found there. Dictionaries become key/value lists through readDict,
 * and sizes, offsets and rectangles written as brace strings go through BraceReader. A helper that
 * meets a problem calls fail, whose exception unwinds to parse, where it becomes a log line and an
 * empty sheet.
 */
#include "engine/formats/SpriteSheet.h"

#include "engine/base/FileUtils.h"
#include "engine/formats/FloatChars.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Thrown only inside this file and caught by `SpriteSheet::parse`: it carries the one problem
// that the log line reports.
struct SheetProblem {
    std::string what;
};

// Being noreturn lets functions such as requireValue end in a call to this without a return value.
[[noreturn]] void fail(std::string what)
{
    throw SheetProblem{std::move(what)};
}

using DictEntries = std::vector<std::pair<std::string, pugi::xml_node>>;

// A <dict> as its key/value pairs in file order; whitespace and comments between them are fine.
DictEntries readDict(pugi::xml_node dict, const std::string& where)
{
    // A null node has an empty name in pugixml, so it is refused here as well.
    if (std::string_view(dict.name()) != "dict") {
        fail(where + " is not a dict");
    }
    DictEntries entries;
    std::set<std::string> seen;
    pugi::xml_node node = dict.first_child();
    auto nextElement = [](pugi::xml_node n) {
        while (n && n.type() != pugi::node_element) n = n.next_sibling();
        return n;
    };
    for (node = nextElement(node); node; node = nextElement(node.next_sibling())) {
        if (std::string_view(node.name()) != "key") {
            fail(where + ": <" + node.name() + "> where a <key> belongs");
        }
        std::string key = node.child_value();
        // The next element is taken as the value whatever its name. In
        // <key>a</key><key>b</key><string>c</string>, a is paired with the second <key>, and the
        // <string> then fails as standing where a key belongs.
        pugi::xml_node value = nextElement(node.next_sibling());
        if (!value) {
            fail(where + ": key '" + key + "' has no value");
        }
        // requireValue returns the first match, so a repeated key would otherwise silently hide
        // its later value. The set takes a copy of the key, which leaves the original free to be
        // moved below.
        if (!seen.insert(key).second) {
            fail(where + ": key '" + key + "' appears twice");
        }
        entries.emplace_back(std::move(key), value);
        // Continue from the value, so that the loop's step lands on the next key.
        node = value;
    }
    return entries;
}

// Keys that no caller asks for are ignored, so a sheet may carry extra entries.
pugi::xml_node requireValue(const DictEntries& entries, std::string_view key, const std::string& where)
{
    for (const auto& [name, value] : entries) {
        if (name == key) return value;
    }
    fail(where + ": missing key '" + std::string(key) + "'");
}

std::string requireString(const DictEntries& entries, std::string_view key, const std::string& where)
{
    pugi::xml_node value = requireValue(entries, key, where);
    if (std::string_view(value.name()) != "string") {
        fail(where + ": '" + std::string(key) + "' is not a string");
    }
    return value.child_value();
}

// Reads the numbers of a brace string such as "{{1,2},{3,4}}" or "{5, 6}" in order, checking
// that the braces and commas form exactly the expected shape.
class BraceReader {
public:
    // Keeps a view, not a copy: the text must outlive the reader.
    explicit BraceReader(std::string_view text) : m_text(text) {}

    void expect(char c)
    {
        skipSpaces();
        if (m_pos >= m_text.size() || m_text[m_pos] != c) fail(std::string("expected '") + c + "'");
        ++m_pos;
    }
    // from_chars skips no leading spaces, takes '-' but not '+', and reports a number too big for
    // int as an error. It stops at the first character that doesn't fit: "5.5" yields 5, and the
    // expect that follows fails on the '.'.
    int integer()
    {
        skipSpaces();
        int value = 0;
        auto [end, ec] = std::from_chars(m_text.data() + m_pos, m_text.data() + m_text.size(), value);
        if (ec != std::errc()) fail("expected a whole number");
        m_pos = static_cast<std::size_t>(end - m_text.data());
        return value;
    }
    float decimal()
    {
        skipSpaces();
        float value = 0.0f;
        auto [end, ec] = parseFloatChars(m_text.data() + m_pos, m_text.data() + m_text.size(), value);
        // parseFloatChars accepts "inf" and "nan", which are no use as coordinates, hence the
        // finite check.
        if (ec != std::errc() || !std::isfinite(value)) fail("expected a number");
        m_pos = static_cast<std::size_t>(end - m_text.data());
        return value;
    }
    // "{a,b}" of whole numbers or of decimals.
    std::pair<int, int> integerPair()
    {
        expect('{');
        const int first = integer();
        expect(',');
        const int second = integer();
        expect('}');
        return {first, second};
    }
    std::pair<float, float> decimalPair()
    {
        expect('{');
        const float first = decimal();
        expect(',');
        const float second = decimal();
        expect('}');
        return {first, second};
    }
    void expectEnd()
    {
        skipSpaces();
        if (m_pos != m_text.size()) fail("unexpected text after the closing brace");
    }

private:
    void skipSpaces()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) ++m_pos;
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Runs `read` over a brace string, naming the key when the shape is wrong.
template <typename Read>
void readBraces(const std::string& text, const std::string& where, Read read)
{
    try {
        BraceReader reader(text);
        read(reader);
        reader.expectEnd();
    } catch (const SheetProblem& problem) {
        // Rethrows with the place added: "{5;6}" as the offset of frame a reports "frame 'a'
        // offset: '{5;6}': expected ','".
        fail(where + ": '" + text + "': " + problem.what);
    }
}

std::pair<int, int> readSize(const std::string& text, const std::string& where)
{
    std::pair<int, int> size;
    readBraces(text, where, [&](BraceReader& r) { size = r.integerPair(); });
    return size;
}

void readMetadata(const DictEntries& entries, SpriteSheet& sheet)
{
    const std::string where = "metadata";
    sheet.textureFileName = requireString(entries, "textureFileName", where);
    // A name that could reach outside the asset tree fails the whole sheet.
    if (!FileUtils::isPackagedName(sheet.textureFileName)) {
        fail("textureFileName '" + sheet.textureFileName + "' must be a relative path inside the sheet's folder");
    }
    auto [width, height] = readSize(requireString(entries, "size", where), where + " size");
    if (width < 1 || height < 1) fail("metadata size must be at least {1,1}");
    sheet.textureWidth = width;
    sheet.textureHeight = height;
}

void requireNotRotated(const DictEntries& entries, const std::string& where)
{
    // The flag is the element's own name, not its text, and the key must be present even for an
    // upright frame.
    std::string_view kind = requireValue(entries, "rotated", where).name();
    if (kind == "true") fail(where + ": rotated frames are not supported");
    if (kind != "false") fail(where + ": 'rotated' is not <true/> or <false/>");
}

void requireInsideTexture(const SpriteSheetFrame& f, const SpriteSheet& sheet, const std::string& where)
{
    // Summed in 64 bits because x and width come straight from the file: 2147483647 + 1 would
    // overflow an int.
    const std::int64_t right = std::int64_t(f.x) + f.width;
    const std::int64_t bottom = std::int64_t(f.y) + f.height;
    if (f.width < 1 || f.height < 1) fail(where + ": frame is empty");
    // Touching the edge is allowed: x 96 with width 32 ends at 128, which fits a picture 128 wide.
    if (f.x < 0 || f.y < 0 || right > sheet.textureWidth || bottom > sheet.textureHeight) {
        fail(where + ": frame lies outside the " + std::to_string(sheet.textureWidth) + "x" +
             std::to_string(sheet.textureHeight) + " picture");
    }
}

SpriteSheetFrame readFrame(const std::string& name, pugi::xml_node node, const SpriteSheet& sheet)
{
    const std::string where = "frame '" + name + "'";
    const DictEntries entries = readDict(node, where);
    SpriteSheetFrame frame;
    frame.name = name;
    // "{{2,4},{30,40}}" gives x 2, y 4, width 30 and height 40.
    readBraces(requireString(entries, "frame", where), where + " frame", [&](BraceReader& r) {
        r.expect('{');
        std::tie(frame.x, frame.y) = r.integerPair();
        r.expect(',');
        std::tie(frame.width, frame.height) = r.integerPair();
        r.expect('}');
    });
    // Offsets may be negative or fractional, and no range is imposed on them.
    readBraces(requireString(entries, "offset", where), where + " offset",
               [&](BraceReader& r) { std::tie(frame.offsetX, frame.offsetY) = r.decimalPair(); });
    std::tie(frame.sourceWidth, frame.sourceHeight) =
        readSize(requireString(entries, "sourceSize", where), where + " sourceSize");
    requireNotRotated(entries, where);
    requireInsideTexture(frame, sheet, where);
    if (frame.sourceWidth < frame.width || frame.sourceHeight < frame.height) {
        fail(where + ": sourceSize is smaller than the frame");
    }
    return frame;
}

SpriteSheet readSheet(std::string_view text)
{
    // The nodes in every DictEntries are handles into this document, so it has to stay alive until
    // the last frame has been read.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        fail(std::string("bad XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset));
    }
    const pugi::xml_node plist = document.child("plist");
    if (!plist) fail("no <plist> element");
    // Takes the first element and passes over comments; readDict then checks that it is a dict.
    const pugi::xml_node root = plist.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    if (!root) fail("<plist> holds no dict");
    const DictEntries top = readDict(root, "the top level");

    SpriteSheet sheet;
    // Must come before the frames, wherever the file puts it: requireInsideTexture compares each
    // frame with the texture size set here.
    readMetadata(readDict(requireValue(top, "metadata", "the top level"), "metadata"), sheet);
    // Frames keep their file order, and their names are unique because readDict refuses duplicate
    // keys.
    for (const auto& [name, node] : readDict(requireValue(top, "frames", "the top level"), "frames")) {
        sheet.frames.push_back(readFrame(name, node, sheet));
    }
    if (sheet.frames.empty()) fail("no frames");
    return sheet;
}

} // namespace

SpriteSheet SpriteSheet::parse(std::string_view text, const std::string& sourceName)
{
    try {
        return readSheet(text);
    } catch (const SheetProblem& problem) {
        log("damaged sprite sheet '%s': %s; no frames loaded", sourceName.c_str(), problem.what.c_str());
        // The partly filled sheet was lost in unwinding, so a single bad frame leaves the caller
        // with no frames at all.
        return {};
    }
}

} // namespace engine
