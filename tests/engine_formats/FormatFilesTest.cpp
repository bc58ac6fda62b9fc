/*
 * Checks how a path written inside one file is resolved against the location of that file. The
 * result is either a joined, normalised path or no value when the path is refused. Each table row
 * gives one pair of paths and the expected outcome.
 */
#include "engine/formats/FormatFiles.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct PathCase {
    const char* referring;
    const char* relative;
    const char* expected;  // null: refused
};

class ResolveRelative : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResolveRelative, StaysInsideTheTreeOfTheReferringFile)
{
    const std::optional<std::string> path = FormatFiles::resolveRelative(GetParam().referring, GetParam().relative);
    if (GetParam().expected) {
        ASSERT_TRUE(path.has_value());
        // `*path` is a std::string, so this compares the characters and not the pointers.
        EXPECT_EQ(*path, GetParam().expected);
    } else {
        // The streamed `*path` is evaluated only when the check fails, which is when there is a
        // value to print.
        EXPECT_FALSE(path.has_value()) << *path;
    }
}

// From "Map/map.tmx" one ".." reaches the top of the tree, so "../Tiles/a.png" becomes
// "Tiles/a.png", while a second one would leave it and is refused. An absolute referring file is
// accepted; an absolute relative path is not.
INSTANTIATE_TEST_SUITE_P(Paths, ResolveRelative,
                         ::testing::Values(PathCase{"Map/map.tmx", "ground.png", "Map/ground.png"},
                                           PathCase{"Map/map.tmx", "./sub/a.png", "Map/sub/a.png"},
                                           PathCase{"Map/map.tmx", "../Tiles/a.png", "Tiles/a.png"},
                                           PathCase{"map.tmx", "a.png", "a.png"},
                                           PathCase{"/data/Map/map.tmx", "a.png", "/data/Map/a.png"},
                                           PathCase{"Map/map.tmx", "../../etc/passwd", nullptr},
                                           PathCase{"map.tmx", "../a.png", nullptr},
                                           PathCase{"Map/map.tmx", "/etc/passwd", nullptr},
                                           PathCase{"Map/map.tmx", "..\\a.png", nullptr},
                                           PathCase{"Map/map.tmx", "", nullptr},
                                           PathCase{"Map/map.tmx", "..", nullptr}));

} // namespace
