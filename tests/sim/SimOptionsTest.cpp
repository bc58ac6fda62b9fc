/*
 * Checks how the simulator's command line becomes a set of options. Each test splits a line into
 * words and passes them to SimOptions::parse along with an error string. A good line gives a
 * result whose fields are compared; a bad one gives an empty result and a message, of which the
 * table at the end holds a part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimOptions.h"

namespace {

// Splits at spaces and knows no quotes, so an argument cannot contain a space. Runs of spaces
// yield no empty words.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::string word;
    // The added space ends the last word, which would otherwise never be pushed.
    for (char c : line + " ") {
        if (c == ' ') {
            if (!word.empty()) {
                out.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    return out;
}

const std::string kTwentyEmpty = "-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-";

struct BadCase {
    const char* args;
    const char* message;  // a part of the message the user reads
};

class BadArguments : public ::testing::TestWithParam<BadCase> {};

} // namespace

TEST(SimOptions, ReadsACityBattleWithARoster)
{
    std::string error;
    const auto options = SimOptions::parse(
        words("--city 1040 --roster 100:1x4,102:2x1,103:3 --level 4 --battles 50 --seed -7 --jobs 3 "
              "--frame-limit 900 --assets /a --plan /p.json --difficulty hard"),
        error);
    // An ASSERT, because the lines after it dereference the result.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->city, 1040);
    // Each entry is hero and quality, then count. "103:3" has no count and is read as one.
    const std::vector<RosterEntry> roster = {{{100, 1}, 4}, {{102, 2}, 1}, {{103, 3}, 1}};
    EXPECT_EQ(options->roster, roster);
    EXPECT_EQ(options->level, 4);
    EXPECT_EQ(options->battles, 50);
    EXPECT_EQ(options->seed, -7);
    EXPECT_EQ(options->jobs, 3);
    EXPECT_EQ(options->frameLimit, 900);
    EXPECT_EQ(options->difficulty, 2);
    EXPECT_EQ(options->assetsDir, "/a");
    EXPECT_EQ(options->planFile, "/p.json");
    // The count is written out even where the input left it off: "103:3" comes back as "103:3x1".
    EXPECT_EQ(SimOptions::rosterText(options->roster), "100:1x4,102:2x1,103:3x1");
}

TEST(SimOptions, DefaultsAndTheOtherWaysToFight)
{
    std::string error;
    // No roster or formation is named here, yet the line is accepted with --save, while "--city
    // 1000" alone is refused for not saying who fights.
    const auto task = SimOptions::parse(words("--task 2 --god prometheus --save /tmp/save.db"), error);
    ASSERT_TRUE(task) << error;
    EXPECT_EQ(task->taskDifficulty, 2);
    EXPECT_EQ(task->taskKind, 1);
    EXPECT_EQ(task->saveFile, "/tmp/save.db");
    EXPECT_EQ(task->battles, 200);
    EXPECT_EQ(task->seed, 1);
    EXPECT_EQ(task->jobs, 1);
    EXPECT_EQ(task->level, 1);
    EXPECT_EQ(task->difficulty, 1) << "Normal";

    // Four slots are written out and substr(8) cuts four "-," pairs from the twenty empty ones, so
    // 4 + 16 make the 20 slots the parser insists on.
    const auto formation =
        SimOptions::parse(words("--city 1060 --formation 100:2,-,-,105:5," + kTwentyEmpty.substr(8)), error);
    ASSERT_TRUE(formation) << error;
    ASSERT_TRUE(formation->formation);
    EXPECT_EQ((*formation->formation)[0], (Recruit{100, 2}));
    EXPECT_EQ((*formation->formation)[3], (Recruit{105, 5}));
    // A "-" is read as a slot without a recruit.
    EXPECT_FALSE((*formation->formation)[1]);
    EXPECT_FALSE((*formation->formation)[19]);

    const auto campaign = SimOptions::parse(words("--campaign --city 1090"), error);
    ASSERT_TRUE(campaign) << error;
    EXPECT_TRUE(campaign->campaign);

    // Help wins over the unknown option after it, which by itself would be refused.
    const auto helpFirst = SimOptions::parse(words("--help --bogus"), error);
    ASSERT_TRUE(helpFirst);
    EXPECT_TRUE(helpFirst->showHelp);
}

TEST_P(BadArguments, AreRefusedWithAMessage)
{
    std::string error;
    EXPECT_FALSE(SimOptions::parse(words(GetParam().args), error)) << GetParam().args;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << "args: " << GetParam().args << "\nerror: " << error;
}

// Range rows sit just outside their limits: task 0 and 9 around 1 to 8, quality 6 above 5, level
// 16 above 15, jobs 65 above 64. Slots are numbered from 0, so the bad twentieth one is reported
// as slot 19. Changing the wording of a message in the parser breaks its row here.
INSTANTIATE_TEST_SUITE_P(
    Table, BadArguments,
    ::testing::Values(BadCase{"--city 1000", "say who fights"},
                      BadCase{"--campaign --difficulty nightmare", "--difficulty expects easy, normal or hard"},
                      BadCase{"--roster 100:1x4", "say whom to fight"},
                      BadCase{"--city 1000 --task 3 --roster 100:1", "either --city or --task"},
                      BadCase{"--city 1000 --roster 100:1 --campaign", "only one of"},
                      BadCase{"--campaign --task 2", "takes no --task"},
                      BadCase{"--city", "--city needs a value"},
                      BadCase{"--city abc --roster 100:1", "a city id"},
                      BadCase{"--task 9 --roster 100:1", "difficulty from 1 to 8"},
                      BadCase{"--task 0 --roster 100:1", "difficulty from 1 to 8"},
                      BadCase{"--task 1 --god hades --roster 100:1", "minotaur or prometheus"},
                      BadCase{"--city 1000 --roster 100:6x1", "quality 1..5"},
                      BadCase{"--city 1000 --roster 100x4", "hero:quality x count"},
                      BadCase{"--city 1000 --roster 100:1x0", "hero:quality x count"},
                      BadCase{"--city 1000 --roster 100:1,,102:1", "not ''"},
                      BadCase{"--city 1000 --formation 100:1,-", "20 comma-separated slots, not 2"},
                      BadCase{"--city 1000 --formation 100:1,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,x", "slot 19"},
                      BadCase{"--city 1000 --roster 100:1 --level 16", "level from 1 to 15"},
                      BadCase{"--city 1000 --roster 100:1 --battles 0", "positive number"},
                      BadCase{"--city 1000 --roster 100:1 --jobs 65", "from 1 to 64"},
                      BadCase{"--city 1000 --roster 100:1 --seed 1.5", "whole number"},
                      BadCase{"--city 1000 --roster 100:1 --frame-limit -1", "positive number of frames"},
                      BadCase{"--city 1000 --roster 100:1 --colour red", "unknown option '--colour'"}));
