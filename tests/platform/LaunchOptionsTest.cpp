/*
 * Feeds argument lists to LaunchOptions::parse() and checks the options it returns, or the refusal
 * and its message. parse() gives back an optional and writes the reason for a refusal into the
 * caller's string, so no process or window is involved. The tests cover given values, the defaults
 * that tell "not given" from a real choice, and the help text, which has to keep up with the
 * options.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "LaunchOptions.h"

namespace {

TEST(LaunchOptionsTest, ReadsEveryOption)
{
    std::string error;
    // The value after --seed may start with a dash: "-7" is read as a number and not as another
    // option.
    const auto options = LaunchOptions::parse({"--data-dir", "/tmp/d", "--assets", "/tmp/a", "--window", "1280x720",
                                               "--fullscreen", "--headless", "--frames", "120", "--seed", "-7",
                                               "--screenshot", "/tmp/s.png", "--demo", "widgets"},
                                              error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->assetsDir, "/tmp/a");
    EXPECT_EQ(options->windowWidth, 1280);
    EXPECT_EQ(options->windowHeight, 720);
    EXPECT_TRUE(options->windowGiven);
    EXPECT_TRUE(options->fullscreen);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    // The fallback 0 differs from the expected -7, so a seed that was not read fails the check
    // instead of being dereferenced.
    EXPECT_EQ(options->seed.value_or(0), -7);
    EXPECT_EQ(options->screenshot, "/tmp/s.png");
    EXPECT_EQ(options->demo, "widgets");
}

TEST(LaunchOptionsTest, TheRendererAndTheFrameTimesAreRead)
{
    std::string error;
    const auto none = LaunchOptions::parse({}, error);
    ASSERT_TRUE(none) << error;
    // An empty renderer is not the same as Auto: "--renderer auto" is an explicit choice, while an
    // empty one leaves the stored setting in force.
    EXPECT_FALSE(none->renderer) << "without --renderer the settings decide";
    EXPECT_TRUE(none->frameTimesPath.empty());
    for (const auto& [name, kind] : {std::pair{"auto", engine::WindowRendererKind::Auto},
                                     std::pair{"software", engine::WindowRendererKind::Software},
                                     std::pair{"opengl", engine::WindowRendererKind::OpenGL}}) {
        const auto options = LaunchOptions::parse({"--renderer", name, "--frame-times", "/tmp/f.tsv"}, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->renderer, kind) << name;
        EXPECT_EQ(options->frameTimesPath, "/tmp/f.tsv");
    }
}

// The automatic player's policy and the level it chooses on the camp selection.
TEST(LaunchOptionsTest, ThePlayersPolicyAndLevelAreRead)
{
    std::string error;
    const auto plain = LaunchOptions::parse({"--autoplay"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_FALSE(plain->classicPlayer) << "the strategist by default";
    // -1 means that no level was given. It cannot be confused with a level, since easy is 0 and
    // hard is 2.
    EXPECT_EQ(plain->autoplayDifficulty, -1) << "as the camp selection offers";
    const auto options = LaunchOptions::parse({"--autoplay", "--player", "classic", "--difficulty", "hard"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->classicPlayer);
    EXPECT_EQ(options->autoplayDifficulty, 2);
    EXPECT_EQ(LaunchOptions::parse({"--autoplay", "--difficulty", "easy"}, error)->autoplayDifficulty, 0);
    EXPECT_FALSE(LaunchOptions::parse({"--autoplay", "--player", "strategist"}, error)->classicPlayer);
}

TEST(LaunchOptionsTest, WithoutWindowTheRememberedWindowIsUsed)
{
    std::string error;
    // windowGiven tells a size the user typed from the default one, so the remembered size is
    // replaced only on request.
    EXPECT_FALSE(LaunchOptions::parse({"--headless"}, error)->windowGiven);
}

TEST(LaunchOptionsTest, TheHelpListsEveryOptionAndKey)
{
    // A new option or key belongs in this list too; the search is for plain text, so it shows that
    // the name appears and not that its description is right.
    for (const char* item : {"--help", "--version", "--data-dir", "--assets", "--window", "--fullscreen", "--headless",
                             "--frames", "--seed", "--screenshot", "--demo", "--renderer", "--frame-times", "--player", "--difficulty", "Escape", "Space", "F11", "Alt+Enter", "F12"}) {
        EXPECT_NE(LaunchOptions::usage().find(item), std::string::npos) << item;
    }
}

TEST(LaunchOptionsTest, BadArgumentsAreRefusedWithAMessage)
{
    // The lists cover values of the wrong form (a size without a height, a zero width, "12abc"
    // with letters after the number), options whose value is absent, unknown names, and options
    // that need another one. --player and --difficulty are refused without --autoplay, and the
    // screenshot lists lack the --headless that the accepted list in the first test has.
    const std::vector<std::vector<std::string>> bad = {
        {"--window", "1280"},  {"--window", "0x720"}, {"--window", "axb"}, {"--frames", "0"},
        {"--frames", "12abc"}, {"--seed", "x"},       {"--frames"},         {"--bogus"},
        {"--screenshot", "/tmp/s.png"},     {"--frames", "5", "--screenshot", "/tmp/s.png"}, {"--demo", "nope"},
        {"--renderer", "vulkan"}, {"--renderer"}, {"--frame-times"},
        {"--autoplay", "--player", "greedy"}, {"--autoplay", "--difficulty", "nightmare"}, {"--player", "classic"},
        {"--difficulty", "hard"},
    };
    for (const auto& args : bad) {
        // A fresh string for each list, so a message left by an earlier refusal cannot pass for
        // this one's.
        std::string error;
        EXPECT_FALSE(LaunchOptions::parse(args, error)) << args.front();
        EXPECT_FALSE(error.empty()) << args.front();
    }
}

} // namespace
