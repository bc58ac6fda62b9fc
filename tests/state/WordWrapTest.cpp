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
        {"hello world", 100, 10, "hello world\n"},           // 30 left: the word is split, and fits
        {"abcdefghijklmno", 100, 10, "abcdefghijk-\nlmno "}, // cut inside a word: a hyphen
        {"abcdefghij,klm", 100, 10, "abcdefghij,\nklm "},    // cut at a comma: no hyphen
        {"abcdefghijk.lm", 100, 10, "abcdefghijk\n.lm "},    // the next character is a full stop
        {"aa bb cc dd", 50, 10, "aa \nbb \ncc \ndd "},  // "bb cc " is 60 wide
        {"aa bb cc dd", 60, 10, "aa bb \ncc dd "},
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
            // A split word may run one character and its hyphen past the width, as the label shows it.
            EXPECT_LE(static_cast<int>(line.size()) * 10, c.width + 20) << c.width << ": " << line;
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
