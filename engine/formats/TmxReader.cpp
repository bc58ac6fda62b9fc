/*
 * Turns the XML text of a tile map into plain TmxData, checking the values it reads on the way.
 * The free helpers parse numbers, properties, base64, CSV and polylines, and throw FormatError on
 * bad input. TmxParser walks the children of the map element in document order and fills m_data;
 * later elements lean on earlier ones, so map attributes come first and tilesets must precede the
 * layers that use them. TmxReader::parse catches the FormatError, reports it and returns an empty
 * map, so a caller gets a complete map or none.
 */
#include "engine/formats/TmxReader.h"

#include "engine/base/FileUtils.h"
#include "engine/formats/FloatChars.h"
#include "engine/formats/FormatError.h"
#include "engine/formats/FormatFiles.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// With both sides at this limit a layer has 10,000,000,000 cells, more than 32 bits hold, so cell
// counts are computed in long long.
constexpr long long kMaxTiles = 100000;     // per side of a map
// Also bounds the spacing and margin of a tileset.
constexpr long long kMaxPixels = 4096;      // per side of a tile
constexpr long long kMaxCount = 1 << 24;    // tiles of a tileset

// Names an element in error messages by its tag and, where present, its name attribute, for
// example <layer name="ground">.
std::string describe(const pugi::xml_node& node)
{
    std::string text = "<" + std::string(node.name());
    if (const pugi::xml_attribute name = node.attribute("name")) {
        text += " name=\"" + std::string(name.value()) + "\"";
    }
    return text + ">";
}

// Returns a view into the given text, so the result lives no longer than that text. Text that is
// blank throughout gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The whole text must be consumed: "12px", " 12" and "+12" are all refused, because from_chars
// stops early or does not start. A minus sign is accepted here, and callers check the range.
// Numbers too large for long long arrive as an error code and are refused as well.
long long parseWhole(std::string_view text, const std::string& what)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw FormatError(what + " is not a whole number: \"" + std::string(text) + "\"");
    }
    return value;
}

float parseDecimal(std::string_view text, const std::string& what)
{
    float value = 0.0f;
    const auto [end, error] = parseFloatChars(text.data(), text.data() + text.size(), value);
    // The isfinite test keeps infinities and NaN out of positions and sizes, where they would slip
    // through later comparisons such as "width < 0".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw FormatError(what + " is not a number: \"" + std::string(text) + "\"");
    }
    return value;
}

// Reads a required attribute. Both bounds are inclusive, and passing the same number twice demands
// that exact value, as readLayer does for the layer size.
int integerAttribute(const pugi::xml_node& node, const char* key, long long lowest, long long highest)
{
    const pugi::xml_attribute attribute = node.attribute(key);
    const std::string what = describe(node) + " attribute \"" + key + "\"";
    if (!attribute) {
        throw FormatError(describe(node) + " lacks \"" + key + "\"");
    }
    const long long value = parseWhole(attribute.value(), what);
    if (value < lowest || value > highest) {
        throw FormatError(what + " = " + std::to_string(value) + " lies outside " + std::to_string(lowest) + ".." +
                          std::to_string(highest));
    }
    // The range check works on the long long value, before this narrowing; afterwards an oversized
    // number could no longer be told from a valid one.
    return static_cast<int>(value);
}

// Optional form, told apart from the required one by its extra argument. The fallback applies only
// when the attribute is absent and is not range-checked; an attribute that is present but
// malformed still throws.
int integerAttribute(const pugi::xml_node& node, const char* key, int fallback, long long lowest, long long highest)
{
    return node.attribute(key) ? integerAttribute(node, key, lowest, highest) : fallback;
}

float decimalAttribute(const pugi::xml_node& node, const char* key, float fallback)
{
    const pugi::xml_attribute attribute = node.attribute(key);
    return attribute ? parseDecimal(attribute.value(), describe(node) + " attribute \"" + key + "\"") : fallback;
}

// The presence test comes first because decimalAttribute would quietly turn a missing attribute
// into its fallback, here 0.
float requiredDecimal(const pugi::xml_node& node, const char* key)
{
    if (!node.attribute(key)) {
        throw FormatError(describe(node) + " lacks \"" + key + "\"");
    }
    return decimalAttribute(node, key, 0.0f);
}

// An owner without a <properties> child gives an empty map, since pugixml lets a null node be
// iterated as if it had no children. If a name occurs twice, the later value replaces the earlier
// one.
std::map<std::string, std::string> readProperties(const pugi::xml_node& owner)
{
    std::map<std::string, std::string> properties;
    for (const pugi::xml_node property : owner.child("properties").children("property")) {
        const pugi::xml_attribute name = property.attribute("name");
        if (!name || !*name.value()) {
            throw FormatError("a <property> of " + describe(owner) + " has no name");
        }
        const pugi::xml_attribute value = property.attribute("value");
        // Without a value attribute, the value is taken from the text inside the element. An
        // attribute that is present but empty counts as a value, so the text is then not
        // consulted.
        properties[name.value()] = value ? value.value() : property.text().get();
    }
    return properties;
}

// Gives the position in the alphabet, 0..63, or -1 for a foreign character.
int base64Value(char c)
{
    static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // strchr also matches the terminating zero of the alphabet, which would make a zero character
    // count as 64, so it is excluded beforehand.
    const char* found = c == '\0' ? nullptr : std::strchr(alphabet, c);
    return found ? static_cast<int>(found - alphabet) : -1;
}

// Each character adds six bits to the buffer and a byte is taken off the top whenever eight are
// there. Fewer than eight bits left at the end are dropped: "AQAAAA==" carries 36 bits, giving the
// bytes 1, 0, 0, 0 and four spare bits. Whitespace may stand anywhere, as the data is often
// indented in the file.
std::vector<std::uint8_t> decodeBase64(std::string_view text)
{
    std::vector<std::uint8_t> bytes;
    unsigned int buffer = 0;
    int bits = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if (c == '=') {
            padding = true;
            continue;
        }
        const int value = base64Value(c);
        // Once a '=' has been seen, just whitespace and further '=' may follow.
        if (value < 0 || padding) {
            throw FormatError("layer data is not valid base64");
        }
        // Bits already written out are not masked off. They move up and fall off the unsigned
        // buffer, and the 0xFF mask below hides those still in it.
        buffer = (buffer << 6) | static_cast<unsigned int>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFFu));
        }
    }
    return bytes;
}

// Ids are separated by commas, with whitespace and line breaks allowed around them, so the row
// layout in the file does not matter here. The number of ids is checked by readLayer.
std::vector<std::uint32_t> readCsv(std::string_view text)
{
    std::vector<std::uint32_t> gids;
    std::size_t start = 0;
    const std::string_view all = trimmed(text);
    // "<=" lets the loop run once more when the text ends in a comma: for "1,2," start reaches 4,
    // the size, and the empty piece is refused as a tile id. Blank data skips the loop and gives
    // no ids.
    while (start <= all.size() && !all.empty()) {
        const std::size_t comma = std::min(all.find(',', start), all.size());
        const long long value = parseWhole(trimmed(all.substr(start, comma - start)), "a tile id");
        // The full unsigned 32-bit range is allowed because the flip flags sit in the top bits:
        // tile 5 flipped horizontally is written as 2147483653.
        if (value < 0 || value > 0xFFFFFFFFLL) {
            throw FormatError("tile id " + std::to_string(value) + " lies outside 0..4294967295");
        }
        gids.push_back(static_cast<std::uint32_t>(value));
        start = comma + 1;
    }
    return gids;
}

std::vector<std::uint32_t> readBase64(std::string_view text)
{
    const std::vector<std::uint8_t> bytes = decodeBase64(text);
    if (bytes.size() % 4 != 0) {
        throw FormatError("base64 layer data is not a whole number of 32-bit ids");
    }
    std::vector<std::uint32_t> gids;
    gids.reserve(bytes.size() / 4);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        // Ids are stored with the lowest byte first. Assembling them by shifts gives the same
        // result on any processor: the bytes 5, 0, 0, 128 become 0x80000005, tile 5 with the
        // horizontal flip. The casts to 32 bits come before the shifts so that the top byte does
        // not shift into the sign of an int.
        gids.push_back(static_cast<std::uint32_t>(bytes[i]) | static_cast<std::uint32_t>(bytes[i + 1]) << 8 |
                       static_cast<std::uint32_t>(bytes[i + 2]) << 16 | static_cast<std::uint32_t>(bytes[i + 3]) << 24);
    }
    return gids;
}

// Splits the points attribute at whitespace and each piece at its first comma, so "0,0 32,-16"
// gives two points. A piece like "1,2,3" fails because "2,3" is not a number. The values stay as
// in the file; TmxObject::worldPolyline converts them.
std::vector<Vec2> readPolyline(const pugi::xml_node& polyline)
{
    std::vector<Vec2> points;
    const std::string_view text = polyline.attribute("points").value();
    std::size_t start = 0;
    while ((start = text.find_first_not_of(" \t\r\n", start)) != std::string_view::npos) {
        // The last pair has no whitespace after it, so npos is replaced by the text size.
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        const std::size_t comma = pair.find(',');
        if (comma == std::string_view::npos) {
            throw FormatError("polyline point \"" + std::string(pair) + "\" is not x,y");
        }
        points.emplace_back(parseDecimal(pair.substr(0, comma), "a polyline x"),
                            parseDecimal(pair.substr(comma + 1), "a polyline y"));
        start = end;
    }
    // This also catches a missing points attribute, which pugixml reports as an empty string and
    // which therefore yields no points.
    if (points.size() < 2) {
        throw FormatError("a polyline has at least two points");
    }
    return points;
}

pugi::xml_document parseXml(std::string_view text, const std::string& name)
{
    pugi::xml_document document;
    // load_buffer parses a private copy of the text, so the document does not depend on the
    // caller's buffer. Nodes and the strings they return do depend on the document, which must
    // outlive their use.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        throw FormatError(name + ": bad XML at byte " + std::to_string(result.offset) + ": " + result.description());
    }
    return document;
}

// Holds the state of reading one map. It keeps references to the source name and the loader, so
// both must outlive it; TmxReader::parse uses it as a temporary within one statement.
class TmxParser {
public:
    TmxParser(const std::string& sourceName, const TmxReader::TilesetLoader& loadTileset)
        : m_sourceName(sourceName)
        , m_loadTileset(loadTileset)
    {
    }

    TmxData parse(std::string_view text)
    {
        const pugi::xml_document document = parseXml(text, "the map");
        const pugi::xml_node map = document.child("map");
        if (!map) {
            throw FormatError("the root element is not <map>");
        }
        // Must come before the children: layers are compared with the map size, and object
        // positions are flipped using the map height.
        readMapAttributes(map);
        for (const pugi::xml_node child : map.children()) {
            readMapChild(child);
        }
        // A member is not moved on return by itself, so std::move avoids copying the layers. It
        // leaves m_data emptied out, so a parser serves for one call.
        return std::move(m_data);
    }

private:
    void readMapAttributes(const pugi::xml_node& map)
    {
        // A missing orientation reads as an empty string and is refused as well.
        if (std::strcmp(map.attribute("orientation").value(), "orthogonal") != 0) {
            throw FormatError("only orthogonal maps are supported, not \"" +
                              std::string(map.attribute("orientation").value()) + "\"");
        }
        if (integerAttribute(map, "infinite", 0, 0, 1) != 0) {
            throw FormatError("infinite maps are not supported");
        }
        m_data.width = integerAttribute(map, "width", 1, kMaxTiles);
        m_data.height = integerAttribute(map, "height", 1, kMaxTiles);
        m_data.tileWidth = integerAttribute(map, "tilewidth", 1, kMaxPixels);
        m_data.tileHeight = integerAttribute(map, "tileheight", 1, kMaxPixels);
        m_data.properties = readProperties(map);
    }

    // Elements with other names are skipped without an error, so a map may contain things this
    // reader does not know. A <group> is refused because skipping it would silently lose the
    // layers inside.
    void readMapChild(const pugi::xml_node& child)
    {
        const std::string_view name = child.name();
        if (name == "tileset") {
            m_data.tilesets.push_back(readTileset(child));
        } else if (name == "layer") {
            m_data.layers.push_back(readLayer(child));
        } else if (name == "objectgroup") {
            m_data.objectGroups.push_back(readObjectGroup(child));
        } else if (name == "group") {
            throw FormatError("nested layer groups are not supported");
        }
    }

    // Reads a tileset written inside the map or, when it has a source attribute, one kept in its
    // own file. In both cases firstgid comes from the element in the map, since it says where that
    // map places the tileset's ids.
    TmxTileset readTileset(const pugi::xml_node& node)
    {
        const int firstGid = integerAttribute(node, "firstgid", 1, TmxData::kGidMask);
        if (!m_data.tilesets.empty()) {
            const TmxTileset& last = m_data.tilesets.back();
            // Keeps tilesets in increasing order without shared ids. After one with firstgid 1 and
            // 100 tiles, which holds 1..100, the next may start at 101 or higher; gaps are
            // allowed.
            if (static_cast<long long>(firstGid) < static_cast<long long>(last.firstGid) + last.tileCount) {
                throw FormatError("tileset firstgid " + std::to_string(firstGid) + " overlaps the tileset before it");
            }
        }
        TmxTileset tileset;
        if (const pugi::xml_attribute source = node.attribute("source")) {
            const std::string path = resolved(m_sourceName, source.value());
            const std::optional<std::string> text = m_loadTileset(path);
            if (!text) {
                throw FormatError("cannot read the tileset '" + path + "'");
            }
            const pugi::xml_document external = parseXml(*text, "tileset '" + path + "'");
            if (!external.child("tileset")) {
                throw FormatError("tileset '" + path + "' has no <tileset> root");
            }
            // The external file's own path is passed on, so its picture is looked up relative to
            // the tileset and not to the map.
            tileset = readTilesetBody(external.child("tileset"), path);
        } else {
            tileset = readTilesetBody(node, m_sourceName);
        }
        // Set after the body is read, because readTilesetBody returns a fresh TmxTileset that
        // still has the default firstGid.
        tileset.firstGid = firstGid;
        // The last id must stay within the mask, otherwise it would run into the bits that are
        // stripped from a gid before lookup.
        if (static_cast<long long>(firstGid) + tileset.tileCount - 1 > static_cast<long long>(TmxData::kGidMask)) {
            throw FormatError("tileset \"" + tileset.name + "\" runs past the largest tile id");
        }
        return tileset;
    }

    static TmxTileset readTilesetBody(const pugi::xml_node& node, const std::string& referringFile)
    {
        TmxTileset tileset;
        tileset.name = node.attribute("name").value();
        tileset.tileWidth = integerAttribute(node, "tilewidth", 1, kMaxPixels);
        tileset.tileHeight = integerAttribute(node, "tileheight", 1, kMaxPixels);
        tileset.tileCount = integerAttribute(node, "tilecount", 1, kMaxCount);
        // At least one column is required, which also keeps the division in checkTilesFit from
        // dividing by zero.
        tileset.columns = integerAttribute(node, "columns", 1, kMaxCount);
        tileset.spacing = integerAttribute(node, "spacing", 0, 0, kMaxPixels);
        tileset.margin = integerAttribute(node, "margin", 0, 0, kMaxPixels);
        const pugi::xml_node image = node.child("image");
        if (!image) {
            throw FormatError("tileset \"" + tileset.name + "\" has no <image> (single-picture tiles are not supported)");
        }
        tileset.image = resolved(referringFile, image.attribute("source").value());
        tileset.imageWidth = integerAttribute(image, "width", 1, 1 << 16);
        tileset.imageHeight = integerAttribute(image, "height", 1, 1 << 16);
        // Needs all the sizes above, so it comes last.
        checkTilesFit(tileset);
        return tileset;
    }

    // Checks that the tile grid lies inside the picture, with the margin counted on both sides and
    // spacing between tiles only. Ten tiles of 16x16 in 4 columns, margin 2 and spacing 1, take 3
    // rows and need 4 + 64 + 3 = 71 by 4 + 48 + 2 = 54 pixels.
    static void checkTilesFit(const TmxTileset& tileset)
    {
        // With fewer tiles than columns, just the columns in use have to fit: 3 tiles in 8 columns
        // need the width of 3.
        const long long columns = std::min<long long>(tileset.columns, tileset.tileCount);
        // Division rounded up, so a partly filled last row counts as a row.
        const long long rows = (tileset.tileCount + tileset.columns - 1) / tileset.columns;
        const long long width = 2LL * tileset.margin + columns * tileset.tileWidth + (columns - 1) * tileset.spacing;
        const long long height = 2LL * tileset.margin + rows * tileset.tileHeight + (rows - 1) * tileset.spacing;
        if (width > tileset.imageWidth || height > tileset.imageHeight) {
            throw FormatError("tileset \"" + tileset.name + "\": " + std::to_string(tileset.tileCount) + " tiles in " +
                              std::to_string(tileset.columns) + " columns do not fit its " +
                              std::to_string(tileset.imageWidth) + "x" + std::to_string(tileset.imageHeight) + " picture");
        }
    }

    TmxLayer readLayer(const pugi::xml_node& node)
    {
        TmxLayer layer;
        layer.name = node.attribute("name").value();
        // Lowest and highest are both the map's size, so a layer of another size is refused. gids
        // can therefore be indexed by map cells.
        layer.width = integerAttribute(node, "width", m_data.width, m_data.width);
        layer.height = integerAttribute(node, "height", m_data.height, m_data.height);
        layer.visible = integerAttribute(node, "visible", 1, 0, 1) == 1;
        layer.opacity = decimalAttribute(node, "opacity", 1.0f);
        if (!(layer.opacity >= 0.0f && layer.opacity <= 1.0f)) {
            throw FormatError(describe(node) + " opacity lies outside 0..1");
        }
        layer.gids = readLayerData(node);
        const long long cells = static_cast<long long>(layer.width) * layer.height;
        // Makes sure that gids holds exactly one id per cell, which row and column arithmetic
        // relies on.
        if (static_cast<long long>(layer.gids.size()) != cells) {
            throw FormatError(describe(node) + " has " + std::to_string(layer.gids.size()) + " tile ids, expected " +
                              std::to_string(cells));
        }
        // Runs after the count check and sees just the tilesets read so far, so a layer placed
        // before its tileset in the file is refused.
        checkTilesetsCover(layer);
        return layer;
    }

    static std::vector<std::uint32_t> readLayerData(const pugi::xml_node& layer)
    {
        const pugi::xml_node data = layer.child("data");
        if (!data) {
            throw FormatError(describe(layer) + " has no <data>");
        }
        // The mere presence of the attribute is enough to refuse the layer, even if its value is
        // empty.
        if (data.attribute("compression")) {
            throw FormatError(describe(layer) + ": compressed layer data is not supported");
        }
        const std::string_view encoding = data.attribute("encoding").value();
        if (encoding == "csv") {
            return readCsv(data.text().get());
        }
        if (encoding == "base64") {
            return readBase64(data.text().get());
        }
        throw FormatError(describe(layer) + ": layer data must be csv or base64, not \"" + std::string(encoding) + "\"");
    }

    // Guarantees that every non-empty cell of an accepted layer has a tileset. Ids that fall in a
    // gap between two tilesets are caught here.
    void checkTilesetsCover(const TmxLayer& layer) const
    {
        for (std::size_t i = 0; i < layer.gids.size(); ++i) {
            const std::uint32_t gid = layer.gids[i];
            // The flags are masked off before the test, so a cell with flip bits but tile id 0
            // still counts as empty.
            if ((gid & TmxData::kGidMask) != 0 && !m_data.tilesetFor(gid)) {
                // The index is turned back into a cell for the message: with a width of 10, index
                // 25 is column 5, row 2, counted from the top left.
                throw FormatError("layer \"" + layer.name + "\": tile " + std::to_string(gid & TmxData::kGidMask) +
                                  " at column " + std::to_string(i % static_cast<std::size_t>(layer.width)) + ", row " +
                                  std::to_string(i / static_cast<std::size_t>(layer.width)) +
                                  " belongs to no tileset");
            }
        }
    }

    TmxObjectGroup readObjectGroup(const pugi::xml_node& node) const
    {
        TmxObjectGroup group;
        group.name = node.attribute("name").value();
        for (const pugi::xml_node object : node.children("object")) {
            group.objects.push_back(readObject(object));
        }
        return group;
    }

    TmxObject readObject(const pugi::xml_node& node) const
    {
        TmxObject object;
        object.id = integerAttribute(node, "id", 0, 0, 1LL << 31);
        object.name = node.attribute("name").value();
        // The kind of an object may be stored under either attribute name; type wins when both are
        // there, and with neither the result is an empty string.
        object.type = node.attribute("type") ? node.attribute("type").value() : node.attribute("class").value();
        object.width = decimalAttribute(node, "width", 0.0f);
        object.height = decimalAttribute(node, "height", 0.0f);
        if (object.width < 0.0f || object.height < 0.0f) {
            throw FormatError(describe(node) + " has a negative size");
        }
        // Refused because TmxObject has no field for an angle, so the rotation would otherwise be
        // lost unnoticed.
        if (decimalAttribute(node, "rotation", 0.0f) != 0.0f) {
            throw FormatError(describe(node) + ": rotated objects are not supported");
        }
        const float mapHeight = static_cast<float>(m_data.height) * static_cast<float>(m_data.tileHeight);
        const bool tileObject = static_cast<bool>(node.attribute("gid"));
        object.x = requiredDecimal(node, "x");
        // Turns the file's y, measured down from the top, into the bottom edge measured up from
        // the map's bottom. In a map 320 high, a box at y 64 with height 32 ends up at 320 - 64 -
        // 32 = 224. An object with a gid has its y at the bottom edge already, so its height is
        // not subtracted and it lands at 256.
        object.y = mapHeight - requiredDecimal(node, "y") - (tileObject ? 0.0f : object.height);
        object.properties = readProperties(node);
        if (const pugi::xml_node polyline = node.child("polyline")) {
            object.polyline = readPolyline(polyline);
        }
        return object;
    }

    // Resolves a path against the file that mentions it, and turns a refusal by FormatFiles into a
    // FormatError so that the whole map is rejected. A missing attribute arrives here as an empty
    // string.
    static std::string resolved(const std::string& referringFile, const char* relative)
    {
        const std::optional<std::string> path = FormatFiles::resolveRelative(referringFile, relative);
        if (!path) {
            throw FormatError("unsafe or empty path \"" + std::string(relative) + "\"");
        }
        return *path;
    }

    const std::string& m_sourceName;
    const TmxReader::TilesetLoader& m_loadTileset;
    TmxData m_data;
};

} // namespace

// An unreadable file gives the same empty map as a damaged one; callers tell by TmxData::empty().
TmxData TmxReader::readFile(const std::string& path)
{
    const std::optional<std::string> text = FormatFiles::read(path, "tile map");
    if (!text) {
        return TmxData();
    }
    return parse(*text, path, [](const std::string& tileset) { return FileUtils::getInstance()->readFile(tileset); });
}

// The result is returned from inside the try block only when parsing has finished, so a map that
// fails halfway leaves nothing behind.
TmxData TmxReader::parse(std::string_view text, const std::string& sourceName, const TilesetLoader& loadTileset)
{
    try {
        return TmxParser(sourceName, loadTileset).parse(text);
    } catch (const FormatError& error) {
        FormatFiles::reportDamaged("tile map", sourceName, error.what());
    }
    return TmxData();
}

} // namespace engine
