// When the automatic player gives up: idle spells and still pictures, and what resets them.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "autoplay/StuckWatch.h"

namespace {

// A case's words as the name of its test.
std::string testNameOf(const char* what)
{
    std::string name = what;
    for (char& c : name) {
        // GoogleTest takes letters, digits and underscores in these names, so "still for a month"
        // becomes still_for_a_month; two cases of a suite must not end up with the same name. The
        // cast is needed because std::isalnum is undefined for a negative char.
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// One unchanging way of playing, repeated for a number of frames, and whether the watch must have
// given up by the end.
struct Spell {
    const char* what;
    long frames;
    bool acted;
    bool inBattle;
    bool pictureChanges;
    bool stuck;
};

class StuckWatchTest : public ::testing::TestWithParam<Spell> {};

TEST_P(StuckWatchTest, GivesUpOnlyAfterItsSpell)
{
    const Spell& spell = GetParam();
    StuckWatch watch;
    for (long frame = 0; frame < spell.frames; ++frame) {
        // The frame number serves as a picture that differs on every frame, the constant 7 as one
        // that never changes, so idling can be tested apart from a still picture.
        watch.frame(spell.acted, spell.inBattle, spell.pictureChanges ? static_cast<unsigned long long>(frame) : 7);
    }
    EXPECT_EQ(!watch.reason().empty(), spell.stuck) << spell.what << ": " << watch.reason();
}

// The idle cases sit right at the limit: kIdleFrames - 1 passes, kIdleFrames is stuck, and that
// same count in a battle is not. The still cases keep one kSampleEvery to either side of
// kStillFrames, so they do not pin the exact frame.
INSTANTIATE_TEST_SUITE_P(
    Spells, StuckWatchTest,
    ::testing::Values(
        Spell{"idle one frame short of ten days", StuckWatch::kIdleFrames - 1, false, false, true, false},
        Spell{"idle ten days", StuckWatch::kIdleFrames, false, false, true, true},
        Spell{"idle ten days in a battle", StuckWatch::kIdleFrames, false, true, true, false},
        Spell{"idle through a long battle", StuckWatch::kIdleFramesInBattle, false, true, true, true},
        Spell{"acting every frame for a year", 360 * 300, true, false, true, false},
        Spell{"acting on a picture still for nine seconds", StuckWatch::kStillFrames - StuckWatch::kSampleEvery, true,
              false, false, false},
        Spell{"acting on a picture still for ten seconds", StuckWatch::kStillFrames + StuckWatch::kSampleEvery, true,
              false, false, true}),
    [](const ::testing::TestParamInfo<Spell>& spell) { return testNameOf(spell.param.what); });

TEST(StuckWatch, OneActionStartsTheIdleSpellAgain)
{
    // Each idle run stops one frame short of the limit; without a reset by the acting frame
    // between them, the second run would go past it.
    StuckWatch watch;
    for (long frame = 0; frame < StuckWatch::kIdleFrames - 1; ++frame) watch.frame(false, false, frame);
    watch.frame(true, false, 1);
    for (long frame = 0; frame < StuckWatch::kIdleFrames - 1; ++frame) watch.frame(false, false, frame);
    EXPECT_TRUE(watch.reason().empty()) << watch.reason();
}

// A date that stands still for a month of frames is stuck even while the player keeps acting
// (tapping again a button whose step cannot be saved); one that moves, however slowly, is not.
struct DateSpell {
    const char* what;
    long frames;
    long framesPerDay;  // 0: the date never moves
    bool stuck;
};

class StuckWatchDateTest : public ::testing::TestWithParam<DateSpell> {};

constexpr long kMonthFrames = 900;

TEST_P(StuckWatchDateTest, GivesUpWhenTheDateStandsStillForAMonthOfFrames)
{
    const DateSpell& spell = GetParam();
    StuckWatch watch(kMonthFrames);
    for (long frame = 0; frame < spell.frames; ++frame) {
        watch.dateSeen(spell.framesPerDay > 0 ? static_cast<int>(frame / spell.framesPerDay) : 0);
        // Acting on a changing picture keeps the other two limits out of play, so a reason found
        // here must come from the date.
        watch.frame(true, false, static_cast<unsigned long long>(frame));
    }
    EXPECT_EQ(!watch.reason().empty(), spell.stuck) << spell.what << ": " << watch.reason();
    if (spell.stuck) {
        EXPECT_NE(watch.reason().find("the date has not moved for"), std::string::npos) << watch.reason();
    }
}

// At 901 frames a day the limit of 900 is reached before the date first moves. The last day of
// that case covers frames 1802 to 2699, just 898, so it also needs the reason to stay once set. At
// 899 frames a day the date moves in time.
INSTANTIATE_TEST_SUITE_P(
    Dates, StuckWatchDateTest,
    ::testing::Values(DateSpell{"still one frame short of a month", kMonthFrames - 1, 0, false},
                      DateSpell{"still for a month", kMonthFrames, 0, true},
                      DateSpell{"a day a month long", 3 * kMonthFrames, kMonthFrames + 1, true},
                      DateSpell{"a day a frame short of a month", 3 * kMonthFrames, kMonthFrames - 1, false},
                      DateSpell{"moving every few frames for long", 50 * kMonthFrames, 7, false}),
    [](const ::testing::TestParamInfo<DateSpell>& spell) { return testNameOf(spell.param.what); });

TEST(StuckWatch, WithoutAMonthTheDateIsNotWatched)
{
    StuckWatch watch;
    for (long frame = 0; frame < 100 * kMonthFrames; ++frame) {
        watch.dateSeen(0);
        watch.frame(true, false, static_cast<unsigned long long>(frame));
    }
    EXPECT_TRUE(watch.reason().empty()) << watch.reason();
}

} // namespace
