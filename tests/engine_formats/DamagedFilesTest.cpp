/*
 * Damages example files in memory, one change at a time, and checks that each reader answers with
 * an empty result and a log line naming the file and the problem. A table row holds the change and
 * the expected message; damagedCopy() applies it, loadsEmpty() hands the text to the reader for
 * its format, and LogCapture collects what was logged. A separate test loads the same files
 * undamaged, so that a failure to load can be put down to the damage.
 */
#include "FixtureText.h"

#include "engine/base/LogCapture.h"
#include "engine/formats/ArmatureReader.h"
#include "engine/formats/BMFontReader.h"
#include "engine/formats/LayoutReader.h"
#include "engine/formats/TmxReader.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

// Each value needs a branch in both fixtureOf() and loadsEmpty().
enum class Format { Layout, Armature, Font, Map };

// A damaged copy of an example file: `find` replaced by `replace` (an empty `find` cuts the file
// in half), and a piece of the log line that must name the problem.
struct Damage {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* label;
    Format format;
    // Must match the example file exactly, spaces and line breaks included. Only the first match
    // is changed, so the text has to be long enough to pick out the intended place.
    const char* find;
    // An empty string here deletes the found text, which is how the rows for missing keys and
    // lines work. It is ignored when `find` is empty.
    const char* replace;
    // Compared as a substring, so it may leave out the parts of the message that do not matter to
    // the case.
    const char* problem;
};

std::string fixtureOf(Format format)
{
    // Without a default branch, compilers can warn when a new Format is not handled here. The
    // return after the switch serves only values outside the enum.
    switch (format) {
    case Format::Layout: return "layout.json";
    case Format::Armature: return "archer.ExportJson";
    case Format::Font: return "font/small.fnt";
    case Format::Map: return "map/small.tmx";
    }
    return {};
}

std::string damagedCopy(const Damage& damage)
{
    // Every call reads the file again, so one case's damage cannot carry over into another.
    std::string text = fixtureText(fixtureOf(damage.format));
    if (*damage.find == '\0') {
        // Cuts by bytes, wherever the middle falls. Editing an example file moves the cut, which
        // can change the message expected by the truncation rows; the font's row names a line
        // number.
        return text.substr(0, text.size() / 2);
    }
    const std::size_t at = text.find(damage.find);
    // Catches a row that no longer fits its example file. EXPECT is used because ASSERT returns
    // without a value and so cannot stand in a function returning a string.
    EXPECT_NE(at, std::string::npos) << damage.find;
    // When nothing was found, the unchanged text is returned, since calling replace() with npos
    // would throw. The failure has already been recorded above.
    return at == std::string::npos ? text : text.replace(at, std::strlen(damage.find), damage.replace);
}

// Loads the text as its format and tells whether the result is empty.
bool loadsEmpty(Format format, const std::string& text, const std::string& name)
{
    switch (format) {
    case Format::Layout: return LayoutReader::parse(text, name).empty();
    case Format::Armature: return ArmatureReader::parse(text, name).empty();
    case Format::Font: return BMFontReader::parse(text, name).empty();
    case Format::Map:
        // A map may refer to tilesets in other files, so its parser takes a function that supplies
        // their text. The path arrives already resolved: "terrain.tsx" inside "Map/map.tmx" is
        // asked for as "Map/terrain.tsx".
        return TmxReader::parse(text, name, [](const std::string& path) -> std::optional<std::string> {
                   if (path == "Map/terrain.tsx") {
                       return fixtureText("map/terrain.tsx");
                   }
                   // Reports the file as unreadable. The MapMissingTileset row relies on this: it
                   // renames the source to "lost.tsx", and the message must then name
                   // 'Map/lost.tsx'.
                   return std::nullopt;
               }).empty();
    }
    return false;
}

class DamagedFiles : public ::testing::TestWithParam<Damage> {};

// Runs once for each row of `kDamages`. The text goes to the parser directly, so `name` need not
// exist on disk; it serves for messages and for resolving relative paths.
TEST_P(DamagedFiles, GiveOneLogLineNamingFileAndProblemAndAnEmptyResult)
{
    const Damage& damage = GetParam();
    // The map's name must lie in "Map/", or its tileset would be asked for under a path that
    // loadsEmpty() does not answer.
    const std::string name = GetParam().format == Format::Map ? "Map/map.tmx" : "damaged/" + fixtureOf(damage.format);
    // Must exist before the parsing starts, or the messages to be checked would be missed.
    LogCapture capture;
    EXPECT_TRUE(loadsEmpty(damage.format, damagedCopy(damage), name));
    EXPECT_TRUE(capture.contains("damaged")) << capture.text();
    // The quotes are part of the check: the message has to show the full name, not just a longer
    // path containing it.
    EXPECT_TRUE(capture.contains("'" + name + "'")) << capture.text();
    EXPECT_TRUE(capture.contains(damage.problem)) << capture.text();
}

// The baseline for the damage cases: if an example file failed by itself, they could see an empty
// result for the wrong reason.
TEST(DamagedFiles, TheUndamagedCopiesLoad)
{
    for (Format format : {Format::Layout, Format::Armature, Format::Font, Format::Map}) {
        // A new capture for each format keeps one format's messages out of the next one's check.
        LogCapture capture;
        // One name serves all four formats, and it is the one the map needs to find its tileset.
        EXPECT_FALSE(loadsEmpty(format, fixtureText(fixtureOf(format)), "Map/map.tmx")) << capture.text();
        // Loading must be silent as well as successful, so even a harmless warning fails here.
        EXPECT_EQ(capture.text(), "");
    }
}

// Limits in the messages follow from the example files. A glyph 8 wide on a page 64 wide may start
// at 56 at most, so x=60 is refused. A movement lasting 40 frames accepts a key at 40 but not at
// 41. Dropping one row of 8 from an 8 by 12 map leaves 88 of 96 tile ids. The tilesets cover ids
// up to 7, so 8 belongs to none. Changing an example file can therefore mean changing several
// rows.
const Damage kDamages[] = {
    {"LayoutTruncated", Format::Layout, "", "", "parse error"},
    {"LayoutNotJson", Format::Layout, "{\n  \"version\": 1,", "<xml/>", "parse error"},
    {"LayoutWrongVersion", Format::Layout, "\"version\": 1", "\"version\": 2", "unsupported version 2"},
    {"LayoutTagIsText", Format::Layout, "\"tag\": 3", "\"tag\": \"3\"", "children[0].tag: expected an integer"},
    {"LayoutMissingKind", Format::Layout, "\"kind\": \"ImageView\", ", "", "missing \"kind\""},
    {"LayoutUnknownKind", Format::Layout, "\"kind\": \"LabelAtlas\"", "\"kind\": \"Slider\"", "unknown value \"Slider\""},
    {"LayoutNoUiNode", Format::Layout, "\"tag\": 10000", "\"tag\": 10001", "exactly one node tagged 10000"},
    {"LayoutOpacityTooHigh", Format::Layout, "\"opacity\": 200", "\"opacity\": 300", "300 lies outside 0..255"},
    {"LayoutSizeOfOneNumber", Format::Layout, "\"size\": [960, 720], \"direction\"", "\"size\": [960], \"direction\"",
     "expected an array of 2 numbers"},
    {"LayoutPictureWithTwoSources", Format::Layout, "{ \"file\": \"UI/btn_gray.png\" }",
     "{ \"file\": \"UI/btn_gray.png\", \"frame\": \"x.png\" }", "exactly one of \"file\" and \"frame\""},
    {"LayoutFrameWithoutSheet", Format::Layout, ", \"sheet\": \"publish/demo2.plist\"", "", "missing \"sheet\""},
    {"LayoutPercentNegative", Format::Layout, "\"percent\": 35", "\"percent\": -1", "-1 lies outside 0..100"},
    {"LayoutChildrenNotArray", Format::Layout, "\"children\": [\n                    {", "\"children\": 5, \"x\": [{",
     "expected an array"},
    {"LayoutTwoCharStart", Format::Layout, "\"startChar\": \"0\"", "\"startChar\": \"01\"", "one ASCII character"},

    {"LayoutAbsolutePicture", Format::Layout, "{ \"file\": \"UI/btn_gray.png\" }", "{ \"file\": \"/etc/passwd\" }",
     "\"/etc/passwd\" is not a path inside the asset tree"},
    {"LayoutClimbingSheet", Format::Layout, "\"sheet\": \"publish/demo2.plist\"", "\"sheet\": \"publish/../../demo2.plist\"",
     "\"publish/../../demo2.plist\" is not a path inside the asset tree"},
    {"LayoutBackslashFont", Format::Layout, "\"fntFile\": \"publish/font/font3_en.fnt\"",
     "\"fntFile\": \"publish\\\\font3_en.fnt\"", "is not a path inside the asset tree"},
    {"LayoutClimbingCharMap", Format::Layout, "\"charMap\": \"publish/font/num1.png\"", "\"charMap\": \"../num1.png\"",
     "\"../num1.png\" is not a path inside the asset tree"},

    {"ArmatureTruncated", Format::Armature, "", "", "parse error"},
    {"ArmatureAbsoluteSheet", Format::Armature, "\"Animation/human/archer/archer0.plist\"", "\"/tmp/archer0.plist\"",
     "sheets: \"/tmp/archer0.plist\" is not a path inside the asset tree"},
    {"ArmatureClimbingDisplay", Format::Armature, "\"Animation/far/archer0.png\"", "\"Animation/../../archer0.png\"",
     "\"Animation/../../archer0.png\" is not a path inside the asset tree"},
    {"ArmatureBackslashDisplay", Format::Armature, "\"Animation/winlose/win.png\"", "\"Animation\\\\win.png\"",
     "is not a path inside the asset tree"},
    {"ArmatureNoArmatures", Format::Armature, "\"armatures\"", "\"figures\"", "at least one armature"},
    {"ArmatureUnknownParent", Format::Armature, "\"parent\": \"body\", \"y\": 30", "\"parent\": \"neck\", \"y\": 30",
     "no bone \"neck\""},
    {"ArmatureParentListedLater", Format::Armature, "{ \"name\": \"body\", \"x\": 0",
     "{ \"name\": \"body\", \"parent\": \"bow\", \"x\": 0", "no bone \"bow\""},
    {"ArmatureDuplicateBone", Format::Armature, "\"name\": \"head\", \"parent\"", "\"name\": \"body\", \"parent\"",
     "duplicate bone \"body\""},
    {"ArmatureKeyframesOutOfOrder", Format::Armature, "{ \"frame\": 20, \"y\": 2 }, { \"frame\": 40 }",
     "{ \"frame\": 20, \"y\": 2 }, { \"frame\": 10 }", "strictly increase"},
    {"ArmatureKeyframePastTheEnd", Format::Armature, "{ \"frame\": 40 }", "{ \"frame\": 41 }", "41 lies outside 0..40"},
    {"ArmatureUnknownDisplay", Format::Armature, "\"display\": 1", "\"display\": 2", "2 lies outside -1..1"},
    {"ArmatureUnknownEasing", Format::Armature, "\"tweenEasing\": 3", "\"tweenEasing\": 42", "42 lies outside -1..6"},
    {"ArmatureEventOnMissingBone", Format::Armature, "\"bone\": \"bow\"", "\"bone\": \"arrow\"", "no bone \"arrow\""},
    {"ArmatureLoopIsText", Format::Armature, "\"loop\": true", "\"loop\": \"yes\"", "expected true or false"},
    {"ArmatureDuplicateMovement", Format::Armature, "\"name\": \"lose\"", "\"name\": \"win\"", "duplicate movement \"win\""},
    {"ArmatureZeroDuration", Format::Armature, "\"duration\": 20", "\"duration\": 0", "0 lies outside 1.."},
    {"ArmatureOtherFrameRate", Format::Armature, "\"frameRate\": 60", "\"frameRate\": 30", "30 lies outside 60..60"},

    {"FontWithoutPages", Format::Font, "page id=0 file=\"small.png\"\n", "", "no page line"},
    {"FontWithoutCommon", Format::Font, "common lineHeight=18 base=14 scaleW=64 scaleH=32 pages=1 packed=0\n", "",
     "line 2: no common line before page"},
    {"FontTruncated", Format::Font, "", "", "line 6: "},  // cut inside a key
    {"FontCharOutsidePicture", Format::Font, "x=27 y=1 width=8", "x=60 y=1 width=8", "\"x\" = 60 lies outside 0..56"},
    {"FontCharOnMissingPage", Format::Font, "xadvance=4 page=0", "xadvance=4 page=1", "page 1, which the font does not have"},
    {"FontNotANumber", Format::Font, "xadvance=11", "xadvance=eleven", "\"xadvance\" is not a whole number"},
    {"FontMissingKey", Format::Font, "kerning first=65 second=86", "kerning first=65", "lacks \"second\""},
    {"FontDuplicateChar", Format::Font, "char id=46", "char id=65", "char 65 appears twice"},
    {"FontUnsafePage", Format::Font, "file=\"small.png\"", "file=\"../../../etc/passwd\"", "unsafe or empty page file"},
    {"FontUnterminatedQuote", Format::Font, "file=\"small.png\"", "file=\"small.png", "unterminated quoted value"},
    {"FontPageCountDiffers", Format::Font, "pages=1", "pages=2", "pages=2 but the file has 1"},
    {"FontCutAfterAChar", Format::Font, "char id=233 x=27 y=1 width=8 height=13 xoffset=1 yoffset=1 xadvance=9 page=0 chnl=15\n"
     "kernings count=2\nkerning first=65 second=86 amount=-2\nkerning first=86 second=46 amount=-1\n", "",
     "chars count=5 but the file has 4 chars"},

    {"MapBadXml", Format::Map, "</map>", "</mop>", "bad XML"},
    {"MapTruncated", Format::Map, "", "", "bad XML"},
    {"MapMissingTileset", Format::Map, "source=\"terrain.tsx\"", "source=\"lost.tsx\"",
     "cannot read the tileset 'Map/lost.tsx'"},
    {"MapTileInNoTileset", Format::Map, "3,4,5,6,0,1,2,3,\n4", "3,4,5,6,0,1,2,8,\n4", "tile 8 at column 7, row 3 belongs to no tileset"},
    {"MapLayerTooShort", Format::Map, ",\n4,5,6,0,1,2,3,4\n</data>", "\n</data>", "has 88 tile ids, expected 96"},
    {"MapCompressedData", Format::Map, "<data encoding=\"base64\">", "<data encoding=\"base64\" compression=\"zlib\">",
     "compressed layer data"},
    {"MapNotANumber", Format::Map, "tilewidth=\"32\" tileheight=\"32\" infinite", "tilewidth=\"wide\" tileheight=\"32\" infinite",
     "\"tilewidth\" is not a whole number"},
    {"MapIsometric", Format::Map, "orthogonal", "isometric", "only orthogonal maps"},
    {"MapUnsafeImage", Format::Map, "source=\"ground.png\"", "source=\"/etc/ground.png\"", "unsafe or empty path"},
    {"MapBadPolyline", Format::Map, "points=\"0,0 32,-32\"", "points=\"0,0 32;-32\"", "is not x,y"},
    {"MapTilesDoNotFit", Format::Map, "tilecount=\"4\" columns=\"2\"", "tilecount=\"6\" columns=\"2\"", "do not fit"},
    {"MapNestedGroup", Format::Map, "<objectgroup id=\"4\"", "<group/><objectgroup id=\"4\"", "nested layer groups"},
};

// The generator names each test after its label instead of its position, so adding a row does not
// rename the others. Copying the rows copies only pointers to string literals, which last as long
// as the program.
INSTANTIATE_TEST_SUITE_P(EveryFormat, DamagedFiles, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& param) { return std::string(param.param.label); });

} // namespace
