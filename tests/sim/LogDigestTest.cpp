/*
 * Checks how the game's log is boiled down. take drops the routine lines and groups equal
 * remaining ones with a count, report turns them into text for the user, and write and read carry
 * a digest from a worker to its parent.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "LogDigest.h"

TEST(LogDigest, TheGamesTracingIsDroppedAndEveryOtherLineCounted)
{
    LogDigest digest;
    digest.take("hero random = 0.421337\n"
                "  the name  = archer0\n"
                "array heroes id = 3\n"
                "id = 7,package_id =-1\n"
                "1,2,3,4,56\n"
                "添加一个id＝100的英雄\n"
                "ArmatureAnimation: armature \"archer0\" has no movement \"attack1\"; nothing is played\n"
                "失败，错误码:11 ，错误原因:database disk image is malformed\n"
                "\n"
                "hero random = oops\n"
                "ArmatureAnimation: armature \"archer0\" has no movement \"attack1\"; nothing is played\n");
    // The repeated ArmatureAnimation line counts twice, the database error and the broken "hero
    // random" line once each. The empty line is not counted.
    EXPECT_EQ(digest.count(), 4);
    ASSERT_EQ(digest.lines().size(), 3u);
    EXPECT_EQ(digest.lines()[0].text, "ArmatureAnimation: armature \"archer0\" has no movement \"attack1\"; nothing is played");
    EXPECT_EQ(digest.lines()[0].count, 2);
    EXPECT_EQ(digest.lines()[1].text, "失败，错误码:11 ，错误原因:database disk image is malformed");
    EXPECT_EQ(digest.lines()[2].text, "hero random = oops") << "a traced line with a broken value is not routine";
}

TEST(LogDigest, RoutineTemplatesMatchWholeLinesOnly)
{
    // One character too many or a missing number is enough to make a line count as a warning.
    const struct {
        const char* line;
        bool routine;
    } cases[] = {
        {"attack1 complete", true},
        {"attack1 complete!", false},
        {"enemy anim status = 4", true},
        {"enemy anim status = ", false},
        {"the money =3000,coin =-200", true},
        {"evt = archer", true},
        {"package id 9 is not in the roster of 3 heroes", false},
        {"remembered package id 9 of slot 2 is not in the roster of 3 heroes; slot left empty", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogDigest::isRoutine(c.line), c.routine) << c.line;
    }
}

TEST(LogDigest, ShowsTheFirstDifferentLinesAndCountsThemAll)
{
    LogDigest digest;
    std::string text;
    // Makes p0 to p14, five lines more than are shown. The digest keeps p0 to p9 but still counts
    // all fifteen.
    for (std::size_t i = 0; i < LogDigest::kShownLines + 5; ++i) {
        text += "TextureCache: picture 'p" + std::to_string(i) + ".png' is not in any search path\n";
    }
    digest.take(text);
    EXPECT_EQ(digest.count(), static_cast<long>(LogDigest::kShownLines + 5));
    EXPECT_EQ(digest.lines().size(), LogDigest::kShownLines);
    const std::string report = digest.report("sim: ");
    EXPECT_NE(report.find("sim: 15 warnings and errors"), std::string::npos) << report;
    EXPECT_NE(report.find("The first 10 different lines"), std::string::npos) << report;
    EXPECT_NE(report.find("sim:   TextureCache: picture 'p9.png'"), std::string::npos) << report;
    EXPECT_EQ(report.find("p10.png"), std::string::npos) << report;
    EXPECT_EQ(LogDigest().report("sim: "), "") << "a clean run reports nothing";
}

TEST(LogDigest, AWorkersDigestComesBackWhole)
{
    LogDigest worker;
    worker.take("engine: writing x failed\nengine: writing x failed\nSpriteFrameCache: no sprite frame named 'y001.png'\n");
    std::ostringstream out;
    worker.write(out);
    LogDigest parent;
    // The parent already holds one of the worker's lines, so reading must add to that entry
    // instead of making a second one.
    parent.take("engine: writing x failed\n");
    std::istringstream in(out.str());
    std::string line;
    while (std::getline(in, line)) {
        EXPECT_TRUE(parent.read(line)) << line;
    }
    // read returns false for a line that is not part of a digest, and the totals below show that
    // such lines change nothing.
    EXPECT_FALSE(parent.read("0 17 0 1 1 1 1 1"));
    EXPECT_FALSE(parent.read("log-lines many"));
    // One line of the parent's own plus three from the worker; the shared text comes to 1 + 2 = 3.
    EXPECT_EQ(parent.count(), 4);
    ASSERT_EQ(parent.lines().size(), 2u);
    EXPECT_EQ(parent.lines()[0].count, 3);
    EXPECT_EQ(parent.lines()[1].text, "SpriteFrameCache: no sprite frame named 'y001.png'");
}
