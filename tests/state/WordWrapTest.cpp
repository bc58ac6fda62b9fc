#include <string>

#include <gtest/gtest.h>

#include "Classes/state/GameConst.h"
#include "support/GameDataFixture.h"
#include "engine/base/FileUtils.h"

namespace {

// The fixture font3_en.fnt advances every printable character by 10, so widths are 10 per byte.
class WordWrapTest : public GameDataFixture {
protected:
    void SetUp() override
    {
        GameDataFixture::SetUp();
        m_vSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({ZORVANEL_TEST_FIXTURES});
        GameConst::destroyInstance();
    }
    void TearDown() override
    {
        engine::FileUtils::getInstance()->setSearchPaths(m_vSearchPaths);
        GameDataFixture::TearDown();
    }
    std::vector<std::string> m_vSearchPaths;
};

TEST_F(WordWrapTest, WordsMoveDownOrSplitByTheRoomLeft)
{
    const struct {
        const char* text;
        int width;
        int minRoom;
        const char* wrapped;
    } cases[] = {
        {"hello world", 200, 10, "hello world "},
        {"hello world", 100, 40, "hello \nworld "},          // 30 left, not more than 40: move down
        {"abcd efghi jk", 100, 10, "abcd efghi\njk "},       // only the trailing blank passes the width
        {"hello worlds", 100, 10, "hello wor-\nlds "},       // 30 left: split, the hyphen inside the width
        {"hello world", 100, 10, "hello \nworld "},          // "ld" alone would be too short a rest
        {"aaaaaaa bbbbbb", 100, 5, "aaaaaaa \nbbbbbb "},     // "b-" alone would be too short a head
        {"aa bbbbbbbb", 100, 10, "aa bbbbb-\nbbb "},         // the cut moves back to leave three letters
        {"abcdefghijklmno", 100, 10, "abcdefghi-\njklmno "}, // cut inside a word: a hyphen
        {"abcdefgh,klm", 100, 10, "abcdefgh,\nklm "},        // cut after a comma: no hyphen
        {"abcdefghijk.lm", 100, 10, "abcdefghi-\njk.lm "},   // never before the full stop
        {"aaaa bbbb .", 100, 40, "aaaa \nbbbb . "},          // a lone mark takes its word along
        {"aa bb cc dd", 40, 10, "aa \nbb \ncc \ndd "},      // "aa bb" is 50 wide
        {"aa bb cc dd", 50, 10, "aa bb\ncc dd "},
    };
    GameConst* state = GameConst::shareConst();
    for (const auto& c : cases) {
        EXPECT_EQ(state->getStringMultiline(c.text, c.width, c.minRoom), c.wrapped) << c.text << " @" << c.width;
    }
}

TEST_F(WordWrapTest, CallersWidthsKeepEveryWordAndEveryLineNearTheWidth)
{
    const std::string text =
        "The pikemen of the river towns hold the line while archers shoot from the walls, and the "
        "knights ride out at dawn to break the siege before the harvest is lost to the raiders.";
    const struct {
        int width;
        int minRoom;
    } callers[] = {{380, 10}, {450, 15}, {420, 15}, {340, 10}, {550, 10}};
    GameConst* state = GameConst::shareConst();
    for (const auto& c : callers) {
        const std::string wrapped = state->getStringMultiline(text.c_str(), c.width, c.minRoom);
        std::string joined;
        std::size_t start = 0;
        int lines = 0;
        while (start < wrapped.size()) {
            std::size_t end = wrapped.find('\n', start);
            if (end == std::string::npos) {
                end = wrapped.size();
            }
            std::string line = wrapped.substr(start, end - start);
            EXPECT_LE(static_cast<int>(line.size()) * 10, c.width + 10) << c.width << ": " << line;  // + its blank
            if (!line.empty() && line.back() == '-' && end < wrapped.size()) {
                line.pop_back();  // the rest of the word follows on the next line
            } else if (!line.empty() && line.back() != ' ') {
                line += ' ';  // a word that was split and then fitted ends its line without a blank
            }
            joined += line;
            ++lines;
            start = end + 1;
        }
        EXPECT_GT(lines, 1) << c.width;
        EXPECT_EQ(joined, text + " ") << c.width;
    }
}

TEST_F(WordWrapTest, AMissingFontMeasuresNothingAndNeverWraps)
{
    engine::FileUtils::getInstance()->setSearchPaths({});
    GameConst::destroyInstance();
    EXPECT_EQ(GameConst::shareConst()->getStringMultiline("no font no wrap", 10, 1), "no font no wrap ");
}

} // namespace
