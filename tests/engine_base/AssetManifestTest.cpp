// The manifest of a shipped tree: what it lists, and what a check of a changed tree says.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/AssetManifest.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetManifest;

// Fixed values pin the algorithm, since a manifest written earlier must still match. Empty input
// gives the starting value unchanged; for "a" the byte is mixed in first and the multiplication
// follows, and the reverse order would give another number.
TEST(AssetManifestHash, IsFnv1a64)
{
    EXPECT_EQ(AssetManifest::hashOf(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(AssetManifest::hashOf("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(AssetManifest::hashOf("foobar"), 0x85944171f73967e8ull);
}

class AssetManifestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        put("game", "database");
        put("publish/MapScene.json", "{\"nodeTree\": {}}");
        put("publish/font/font3_en.fnt", "info face=x");
        put("icon.png", "picture");
        std::string problem;
        // icon.png is named as optional: it stays in the tree but out of the manifest. The
        // manifest is put into the folder after the tree has been described.
        const std::string manifest = AssetManifest::describe(m_root.string(), {"icon.png"}, problem);
        ASSERT_EQ(problem, "");
        put(AssetManifest::kFileName, manifest);
    }
    void TearDown() override { fs::remove_all(m_root); }

    void put(const std::string& name, const std::string& content)
    {
        fs::create_directories((m_root / name).parent_path());
        // The unnamed stream closes at the end of this statement, so the content is on disk before
        // a check reads it. An existing file is replaced.
        std::ofstream(m_root / name, std::ios::binary) << content;
    }
    std::string manifest() const
    {
        std::ifstream file(m_root / AssetManifest::kFileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    std::vector<std::string> problems() const { return AssetManifest::problems(m_root.string()); }

    fs::path m_root = testFolder("manifest");
};

TEST_F(AssetManifestTest, ListsEveryFileButItselfAndTheOptionalOnesInTheOrderOfThePaths)
{
    const std::string json = "{\"nodeTree\": {}}";
    char line[96];
    std::snprintf(line, sizeof line, "%016llx %zu publish/MapScene.json\n",
                  static_cast<unsigned long long>(AssetManifest::hashOf(json)), json.size());
    EXPECT_LT(manifest().find(" game\n"), manifest().find("publish/MapScene.json")) << manifest();
    EXPECT_NE(manifest().find(line), std::string::npos) << manifest();
    // The order is that of the bytes, not of a dictionary: the capital M of MapScene.json comes
    // before the small f of font.
    EXPECT_LT(manifest().find("publish/MapScene.json"), manifest().find("publish/font/font3_en.fnt"));
    EXPECT_EQ(manifest().find("icon.png"), std::string::npos);
    EXPECT_EQ(manifest().find(AssetManifest::kFileName), std::string::npos);
    // The message after << is built on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(problems().empty()) << problems().front();
}

struct Change {
    const char* what;
    const char* file;
    const char* content;  // null: removed
    const char* said;
};

class AssetManifestChangeTest : public AssetManifestTest, public ::testing::WithParamInterface<Change> {};

TEST_P(AssetManifestChangeTest, NamesTheFileAndWhatIsWrongWithIt)
{
    const Change& change = GetParam();
    // Null removes the file, while an empty text is a content of its own and leaves an empty file.
    if (change.content) {
        put(change.file, change.content);
    } else {
        fs::remove(m_root / change.file);
    }
    const std::vector<std::string> found = problems();
    if (*change.said == '\0') {
        EXPECT_TRUE(found.empty()) << change.what << ": " << found.front();
        return;
    }
    ASSERT_EQ(found.size(), 1u) << change.what;
    EXPECT_NE(found.front().find(change.said), std::string::npos) << change.what << ": " << found.front();
}

// "databasf" has the 8 bytes of "database", so the hash has to find that change, while the cut
// layout already differs in size, 1 against 16. The line with ../outside is well formed apart from
// its path. An empty last text means that no problem may be reported.
INSTANTIATE_TEST_SUITE_P(
    Changes, AssetManifestChangeTest,
    ::testing::Values(Change{"a layout cut short", "publish/MapScene.json", "{", "publish/MapScene.json has 1 bytes instead of 16"},
                      Change{"a byte changed", "game", "databasf", "game differs from the shipped file"},
                      Change{"a font removed", "publish/font/font3_en.fnt", nullptr, "publish/font/font3_en.fnt is missing"},
                      Change{"the manifest removed", AssetManifest::kFileName, nullptr, "is missing from"},
                      Change{"the manifest emptied", AssetManifest::kFileName, "", "lists no file"},
                      Change{"a line naming a file outside the tree", AssetManifest::kFileName,
                             "0123456789abcdef 4 ../outside\n", "is damaged at line 1"},
                      Change{"an optional file changed", "icon.png", "other", ""}),
    [](const ::testing::TestParamInfo<Change>& change) {
        std::string name = change.param.what;
        // Test names may hold letters, digits and underscores, so "a byte changed" becomes
        // a_byte_changed. The cast is needed because isalnum is undefined for negative characters.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

} // namespace
