/*
 * Checks how the sprite sheet parser turns plist text into a texture name, a texture size and a
 * list of frames, and what it leaves behind when it refuses the text. The tests start from one
 * good fixture, and the damaged variants are made by swapping a single piece of its text, so each
 * case differs from a working sheet in one place. A refused sheet must come back empty, and the
 * reason must reach the log together with the file name passed to parse. A LogCapture therefore
 * has to be alive before parse is called in each test that looks at messages.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/LogCapture.h"
#include "engine/formats/SpriteSheet.h"

using namespace engine;

namespace {

// Binary mode keeps the bytes as they are on disk, line ends included. A file that can't be opened
// gives an empty string rather than an error here, so the failure shows up in the test that uses
// the text.
std::string readFixture(const std::string& name)
{
    std::ifstream in(std::string(ZORVANEL_TEST_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Swaps only the first occurrence of the piece and works on its own copy of the text. When a
// pattern also occurs later in the sheet, the later places stay as they were.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    // A pattern that no longer occurs in the fixture must fail the test, or a damage case would
    // quietly parse the undamaged sheet. EXPECT is used because ASSERT can't return from a
    // function that yields a string.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SpriteSheetTest, ReadsTheExampleSheet)
{
    // The capture starts before parse so that the empty log below proves a good sheet causes no
    // message at all.
    LogCapture capture;
    const SpriteSheet sheet = SpriteSheet::parse(readFixture("sheet/mini.plist"), "mini.plist");
    EXPECT_EQ(capture.text(), "");
    EXPECT_EQ(sheet.textureFileName, "mini.png");
    EXPECT_EQ(sheet.textureWidth, 8);
    EXPECT_EQ(sheet.textureHeight, 4);
    // ASSERT stops the test here on a wrong count, because the lines below index the first two
    // frames without a check.
    ASSERT_EQ(sheet.frames.size(), 2u);
    const SpriteSheetFrame& red = sheet.frames[0];
    EXPECT_EQ(red.name, "red.png");
    EXPECT_EQ(red.x, 0);
    EXPECT_EQ(red.width, 4);
    EXPECT_EQ(red.sourceWidth, 4);
    const SpriteSheetFrame& blue = sheet.frames[1];
    EXPECT_EQ(blue.name, "icons/blue.png");
    EXPECT_EQ(blue.x, 4);
    EXPECT_EQ(blue.y, 0);
    EXPECT_EQ(blue.width, 4);
    EXPECT_EQ(blue.height, 4);
    EXPECT_FLOAT_EQ(blue.offsetX, 1.0f);
    EXPECT_FLOAT_EQ(blue.offsetY, -0.5f);
    EXPECT_EQ(blue.sourceWidth, 6);
    EXPECT_EQ(blue.sourceHeight, 5);
}

TEST(SpriteSheetTest, AcceptsSpacesInsideBraces)
{
    // Only the first frame rectangle is respaced, so the second frame still uses the tight form
    // and both spellings have to work within one sheet.
    const std::string text = replaced(readFixture("sheet/mini.plist"), "{{0,0},{4,4}}", "{ { 0 , 0 } , { 4 , 4 } }");
    EXPECT_EQ(SpriteSheet::parse(text, "mini.plist").frames.size(), 2u);
}

// One way to spoil the fixture: the text to look for, its replacement, and a part of the message
// that parse must log. The short label also becomes the name of the test case.
struct Damage {
    const char* what;
    const char* from;
    const char* to;
    const char* expectedProblem;
};

class DamagedSpriteSheetTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSpriteSheetTest, GivesAnEmptySheetAndNamesTheFile)
{
    const Damage& damage = GetParam();
    // The damage is applied before the capture begins, so the log holds only what parse says about
    // this text.
    const std::string text = replaced(readFixture("sheet/mini.plist"), damage.from, damage.to);
    LogCapture capture;
    const SpriteSheet sheet = SpriteSheet::parse(text, "damaged/mini.plist");
    // Both checks are needed for an all-or-nothing result: a sheet without frames could still
    // carry the texture name it had read before the problem was met.
    EXPECT_TRUE(sheet.empty());
    EXPECT_TRUE(sheet.textureFileName.empty());
    EXPECT_TRUE(capture.contains("damaged/mini.plist")) << capture.text();
    EXPECT_TRUE(capture.contains(damage.expectedProblem)) << capture.text();
}

// The numbers sit just past a limit. {5,0} with width 4 ends at 9 in a picture 8 wide, and source
// width 3 is less than the frame's 4. In the huge frame, x plus width exceeds a 32-bit int, so a
// bounds check that simply added them could wrap and accept it. {6.5,5} is reported as a missing
// comma because the whole number ends at the point.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSpriteSheetTest,
    ::testing::Values(
        Damage{"truncated", "</plist>", "", "bad XML"},
        Damage{"not a plist", "<plist version=\"1.0\">", "<list>", "bad XML"},
        Damage{"no frames", "<key>frames</key>", "<key>framez</key>", "missing key 'frames'"},
        Damage{"no picture", "<key>textureFileName</key>", "<key>texture</key>", "missing key 'textureFileName'"},
        Damage{"no offset", "<key>offset</key><string>{0,0}</string>", "", "missing key 'offset'"},
        Damage{"number for a string", "<key>sourceSize</key><string>{4,4}</string>",
               "<key>sourceSize</key><integer>4</integer>", "'sourceSize' is not a string"},
        Damage{"value without key", "<key>rotated</key><false/>\n        </dict>\n        <key>icons",
               "<key>rotated</key><false/><false/>\n        </dict>\n        <key>icons", "where a <key> belongs"},
        Damage{"frame outside", "{{4,0},{4,4}}", "{{5,0},{4,4}}", "outside the 8x4 picture"},
        Damage{"negative frame", "{{4,0},{4,4}}", "{{-1,0},{4,4}}", "outside"},
        Damage{"empty frame", "{{4,0},{4,4}}", "{{4,0},{0,4}}", "frame is empty"},
        Damage{"huge frame", "{{4,0},{4,4}}", "{{2147483647,0},{2147483647,4}}", "outside"},
        Damage{"number too large", "{{4,0},{4,4}}", "{{99999999999,0},{4,4}}", "expected a whole number"},
        Damage{"semicolon", "{1,-0.5}", "{1;-0.5}", "expected ','"},
        Damage{"trailing text", "{1,-0.5}", "{1,-0.5}x", "unexpected text"},
        Damage{"not a number", "{1,-0.5}", "{nan,0}", "expected a number"},
        Damage{"fraction where whole", "{6,5}", "{6.5,5}", "expected ','"},
        Damage{"rotated", "<key>rotated</key><false/>", "<key>rotated</key><true/>", "rotated frames are not supported"},
        Damage{"rotated wrong type", "<key>rotated</key><false/>", "<key>rotated</key><string>no</string>",
               "'rotated' is not"},
        Damage{"smaller source", "{6,5}", "{3,5}", "sourceSize is smaller"},
        Damage{"duplicate name", "icons/blue.png", "red.png", "appears twice"},
        Damage{"parent folder", "<string>mini.png</string>", "<string>../mini.png</string>", "relative path"},
        Damage{"absolute path", "<string>mini.png</string>", "<string>/etc/mini.png</string>", "relative path"},
        Damage{"backslash", "<string>mini.png</string>", "<string>sub\\mini.png</string>", "relative path"},
        Damage{"no size", "<string>{8,4}</string>", "<string>{8}</string>", "expected ','"},
        Damage{"zero size", "<string>{8,4}</string>", "<string>{0,4}</string>", "at least {1,1}"}),
    [](const ::testing::TestParamInfo<Damage>& param) {
        // Test names may hold only letters, digits and underscores, so spaces become underscores.
        // Labels must stay unique after this change, or the suite can't be registered.
        std::string name = param.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

TEST(SpriteSheetTest, EmptyAndFramelessInputGiveEmptySheets)
{
    // One capture serves both parses, which works because the two file names tell their messages
    // apart. The second text is well formed and complete except that its frames dictionary is
    // empty, and that too is reported.
    LogCapture capture;
    EXPECT_TRUE(SpriteSheet::parse("", "empty.plist").empty());
    EXPECT_TRUE(SpriteSheet::parse("<plist><dict><key>frames</key><dict/><key>metadata</key><dict>"
                                   "<key>textureFileName</key><string>a.png</string>"
                                   "<key>size</key><string>{2,2}</string></dict></dict></plist>",
                                   "frameless.plist")
                    .empty());
    EXPECT_TRUE(capture.contains("empty.plist"));
    EXPECT_TRUE(capture.contains("'frameless.plist': no frames"))
        << capture.text();
}

} // namespace
