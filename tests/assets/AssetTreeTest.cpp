// The built asset tree: every file and frame the game names is shipped, listed in the
// manifest and readable by the engine's own readers.

#include "engine/base/FileUtils.h"
#include "engine/formats/ArmatureReader.h"
#include "engine/formats/BMFontReader.h"
#include "engine/formats/LayoutReader.h"
#include "engine/formats/SpriteSheet.h"
#include "engine/formats/TmxReader.h"
#include "UnitKinds.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using assettest::UnitKind;
using assettest::unitExport;
using assettest::unitKinds;

// The root of the built tree, set by the build. Direct disk checks join it in front of a manifest
// name, and SetUpTestSuite makes it the one search path of the engine's FileUtils, so both ways of
// reading look at the same files.
const std::string kAssets = ZORVANEL_ASSET_DIR;

// Fills one or two integers into a name pattern. A pattern with a single %d leaves `b` unused,
// which snprintf allows, and a result of 128 characters or more would be cut to fit the buffer.
std::string format(const char* pattern, int a, int b = 0)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

std::set<std::string> readManifest()
{
    std::set<std::string> files;
    std::ifstream in(fs::path(kAssets) / "manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') {
            // The name is what stands before the first tab. On a line without a tab, find gives
            // npos and substr keeps the whole line, so both forms give the same name. A manifest
            // that cannot be opened leaves the set empty.
            files.insert(line.substr(0, line.find('\t')));
        }
    }
    return files;
}

const std::vector<int>& cityIds()
{
    static const std::vector<int> ids = [] {
        std::vector<int> v{9999};
        // The loop adds the 15 ids 1000, 1010 and so on to 1140, which with 9999 makes 16 cities.
        // The file count, the city frames, the map's objects and its signs are all checked against
        // this list, so a new city has to be added here first.
        for (int id = 1000; id <= 1140; id += 10) {
            v.push_back(id);
        }
        return v;
    }();
    return ids;
}

// Export file -> armature name and the movements the game plays.
const std::map<std::string, std::pair<std::string, std::vector<std::string>>>& effectAnimations()
{
    static const std::map<std::string, std::pair<std::string, std::vector<std::string>>> table = {
        {"Animation/victory/victory.ExportJson", {"victory", {"Animation1"}}},
        {"Animation/defeat/defeat.ExportJson", {"defeat", {"Animation3"}}},
        {"Animation/winlose/winlose.ExportJson", {"winlose", {"win", "lose"}}},
        {"Animation/flag/qizhi.ExportJson", {"qizhi", {"qizi"}}},
        {"Animation/weapon/jian.ExportJson", {"jian", {"jian"}}},
        {"Animation/battle/kaishi.ExportJson", {"kaishi", {"Animation1"}}},
        {"Animation/door/men.ExportJson", {"men", {"loding1", "loding2"}}},
        {"Animation/gift/Animation_activity.ExportJson", {"Animation_activity", {"activity"}}},
    };
    return table;
}

const std::vector<std::string>& soundNames()
{
    static const std::vector<std::string> names = {
        "lose_battle", "win_battle", "attack_archer", "attack_solider", "attack_wizard", "btn_touch",
        "pop_touch", "lose_line", "win_line", "put_hero", "touch_hero", "sort_hero", "btn_start",
        "coin_appear", "select_task", "close_btn", "touch_city", "btn_employ4", "touch_none", "sword",
        "open_door", "close_door", "dragon_door", "btn_tab", "btn_talent", "btn_employ", "btn_level",
        "unlock_city", "select_camp", "skip_month", "back_hero"};
    return names;
}

const std::vector<std::string>& musicNames()
{
    static const std::vector<std::string> names = {"pre_battle", "start_battle", "map_scene", "menu_scene"};
    return names;
}

// Every file the loader preloads, the scenes open by path and the window shows as its icon.
std::vector<std::string> namedFiles()
{
    // The groups below are appended in the order of the terms in the sum that
    // EveryNamedFileIsInTheManifestAndShipped expects. Adding a file to a group means raising that
    // group's term too.
    std::vector<std::string> files = {"Animation/11.plist", "Animation/22.plist", "Map/map.tmx",
                                      "publish/font/font3_en.fnt", "publish/font/num1.png"};
    for (const UnitKind& k : unitKinds()) {
        for (int v : k.variants) {
            files.push_back(unitExport(k, v));
        }
    }
    for (const auto& [path, armature] : effectAnimations()) {
        files.push_back(path);
    }
    for (int i = 0; i < 6; ++i) {
        files.push_back(format("UI/scene%d.png", i));
    }
    for (const char* name : {"UI/p0.png", "UI/p1.png", "UI/m0.png", "UI/m1.png", "UI/selectCamp.png", "UI/end.png",
                             "UI/endfont.png", "UI/loading0.png", "Animation/door/door0.png", "Animation/door/door1.png",
                             "Animation/shadow.png", "UI/light.png", "new/btn_close.png", "new/receive_dialog.png",
                             "Animation/hit_spark.png", "Animation/hit_dust.png",
                             "new/btn_receive.png", "new/btn_receive_down.png", "UI/logo0.png", "UI/logo1.png",
                             "UI/t1.png", "UI/t2.png", "UI/t3.png", "UI/dialog/bound0.png", "UI/dialog/bound1.png",
                             "UI/dialog/bound2.png", "shanbi.png", "baoji.png", "sence/god0.png", "sence/god1.png",
                             "dialog/btn_close.png", "levelScene/btn_close.png", "icon.png"}) {
        files.push_back(name);
    }
    for (int i = 0; i < 4; ++i) {
        files.push_back(format("Animation/door/dragon%d.png", i));
    }
    for (int id : cityIds()) {
        files.push_back(format("Map/%d-x.png", id));
        files.push_back(format("Map/%d.png", id));
    }
    for (const char* shot : {"archer", "wizard", "master", "shooter"}) {
        // Four missiles in the three variants 0, 4 and 5 give 12 files, such as
        // Animation/far/archer4.png.
        for (int v : {0, 4, 5}) {
            files.push_back("Animation/far/" + std::string(shot) + std::to_string(v) + ".png");
        }
    }
    for (const std::string& m : musicNames()) {
        files.push_back("Music/" + m + ".mp3");
    }
    for (const std::string& s : soundNames()) {
        files.push_back("Sound/" + s + ".mp3");
    }
    return files;
}

// Every sprite frame the scenes ask the frame cache for.
std::vector<std::string> namedFrames()
{
    std::vector<std::string> frames;
    for (int i = 1; i <= 5; ++i) {
        frames.push_back(format("y00%d.png", i));
    }
    for (int i = 1; i <= 4; ++i) {
        frames.push_back(format("ss0%d.png", i));
    }
    // Two runs of seven ids, 100 to 106 and 400 to 406, each with the variants 0, 4 and 5, give 42
    // heads, from head/head_100_0.png to head/head_406_5.png.
    for (int base : {100, 400}) {
        for (int id = base; id <= base + 6; ++id) {
            for (int v : {0, 4, 5}) {
                frames.push_back(format("head/head_%d_%d.png", id, v));
            }
        }
    }
    for (int id : cityIds()) {
        frames.push_back(format("city/city_%d.png", id));
    }
    for (int q = 1; q <= 5; ++q) {
        frames.push_back(format("heroBound/bound_%d.png", q));
        frames.push_back(format("heroBound/bound_select%d.png", q));
        frames.push_back(format("preScene/q%d.png", q));
        frames.push_back(format("heroBound/rank_%d.png", q));
    }
    // selected, not selected and disabled pictures of the five task tabs
    for (int tab = 1; tab <= 5; ++tab) {
        // The third state depends on the tab: tab 2 uses 3 and tabs 3 to 5 use 2, while tab 1 has
        // no third picture and names state 1 again. That repeat only looks the same frame up
        // twice.
        for (int state : {0, 1, tab == 1 ? 1 : tab == 2 ? 3 : 2}) {
            frames.push_back(format("taskPage/tab%d_%d.png", tab, state));
        }
    }
    for (const char* kind : {"all", "normal", "pierce", "magic"}) {
        for (const char* suffix : {"1", "2"}) {
            frames.push_back("preScene/" + std::string(kind) + suffix + ".png");
        }
        for (const char* suffix : {"_0", "_1"}) {
            frames.push_back("rolePage/" + std::string(kind) + suffix + ".png");
        }
    }
    for (const char* name :
         {"public/badge0.png", "public/icon_coin.png", "public/icon_diamond.png", "heroBound/bound_null.png",
          "heroBound/bound_x.png", "heroBound/bound_none0.png", "preScene/autosort1.png", "preScene/lastsort1.png",
          "preScene/bound_nums.png", "preScene/bound_values.png", "preScene/btn_pop0.png", "preScene/btn_pop1.png",
          "preScene/icon_fabric.png", "preScene/icon_leather.png", "preScene/icon_heavy.png", "preScene/icon_pierce.png",
          "preScene/icon_normal.png", "preScene/icon_magic.png", "employPage/e_school.png", "employPage/e_union.png",
          "employPage/e_tavern.png", "employPage/tab_0.png", "employPage/tab_1.png", "employPage/tab1_0.png",
          "talentPage/btn0.png", "talentPage/btn0_1.png", "talentPage/city_0.png", "talentPage/city_1.png",
          "talentPage/money_0.png", "talentPage/money_1.png", "talentPage/battle_0.png", "talentPage/battle_1.png",
          "talentPage/task_0.png", "talentPage/task_1.png", "mapScene/btn_option_up.png", "mapScene/btn_option_down.png",
          "mapScene/btn_music_open.png", "mapScene/btn_music_close.png", "mapScene/btn_sound_open.png",
          "mapScene/btn_sound_close.png", "mapScene/sign1.png", "levelScene/star0.png", "levelScene/star1.png",
          "levelScene/btn_close.png", "battleWarScene/msg0.png", "battleWarScene/msg1.png"}) {
        frames.push_back(name);
    }
    return frames;
}

// Reads through the engine's search path, so it works only after SetUpTestSuite has set that path.
// A file that cannot be read comes back as empty text, not as an error.
std::string readText(const std::string& assetName)
{
    return engine::FileUtils::getInstance()->readFile(assetName).value_or("");
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    // The slash stays on the result so that a file name can be appended directly:
    // "UI/heroBound.plist" gives "UI/". A path without a slash gives an empty folder, and the
    // appended name then stands alone.
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Zero by zero stands for a picture that could not be loaded, which is why the tests check for a
// width above 0 before they rely on a size.
struct PictureSize {
    int width = 0, height = 0;
};

PictureSize decodedSize(const std::string& assetName)
{
    // Loads from the asset root itself and not through FileUtils, so the name has to be relative
    // to that root, as the manifest writes it. The whole picture is decoded, so a damaged file
    // fails here even if its header is intact.
    SDL_Surface* surface = IMG_Load((fs::path(kAssets) / assetName).c_str());
    if (surface == nullptr) {
        return {};
    }
    const PictureSize size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

class AssetTree : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The order matters: the search path must be set before readText can find a sheet, and the
        // manifest must be read before the loop over it. GoogleTest calls this once before the
        // first test of the suite, so the sheets are parsed a single time for all tests.
        engine::FileUtils::getInstance()->setSearchPaths({kAssets});
        s_manifest = readManifest();
        for (const std::string& file : s_manifest) {
            // Only sheets the manifest lists are parsed, so a frame that exists solely in an
            // unlisted sheet counts as missing in the tests that look frames up in s_frameSheet.
            if (file.size() > 6 && file.ends_with(".plist")) {
                const engine::SpriteSheet sheet = engine::SpriteSheet::parse(readText(file), file);
                s_sheets[file] = sheet;
                for (const engine::SpriteSheetFrame& frame : sheet.frames) {
                    // A frame name found in two sheets keeps the later one. The manifest is a
                    // sorted set, so that is the sheet whose path sorts last.
                    // expectDisplaysResolve compares this single sheet with those an export loads,
                    // so frame names need to stay unique across sheets.
                    s_frameSheet[frame.name] = file;
                }
            }
        }
    }

    static std::vector<std::string> manifestFilesEndingWith(const std::string& suffix)
    {
        std::vector<std::string> out;
        for (const std::string& f : s_manifest) {
            if (f.ends_with(suffix)) {
                out.push_back(f);
            }
        }
        return out;
    }

    // SetUpTestSuite fills these three and the tests only read them. s_sheets is keyed by the
    // sheet's manifest path, the same string that s_frameSheet holds as its value.
    static std::set<std::string> s_manifest;
    static std::map<std::string, engine::SpriteSheet> s_sheets;
    static std::map<std::string, std::string> s_frameSheet;  // frame name -> its sheet
};

std::set<std::string> AssetTree::s_manifest;
std::map<std::string, engine::SpriteSheet> AssetTree::s_sheets;
std::map<std::string, std::string> AssetTree::s_frameSheet;

TEST_F(AssetTree, EveryNamedFileIsInTheManifestAndShipped)
{
    const std::vector<std::string> files = namedFiles();
    // The terms follow the groups in namedFiles: sheets, map, fonts, unit exports, effects,
    // scenes, single pictures, dragons, two pictures for each of 16 cities, missiles, music and
    // sounds, 184 in all. The exact count catches a group that shrinks by accident, which the loop
    // below could not notice.
    EXPECT_EQ(files.size(), 2u + 1u + 2u + 49u + 8u + 6u + 33u + 4u + 32u + 12u + 4u + 31u);
    for (const std::string& file : files) {
        EXPECT_TRUE(s_manifest.count(file)) << file << " is not in the manifest";
        EXPECT_TRUE(fs::is_regular_file(fs::path(kAssets) / file)) << file << " was not built";
    }
    // The opposite direction: a manifest entry must exist on disk even when namedFiles does not
    // mention it.
    for (const std::string& file : s_manifest) {
        EXPECT_TRUE(fs::is_regular_file(fs::path(kAssets) / file)) << "the manifest lists the missing " << file;
    }
}

TEST_F(AssetTree, EveryNamedSpriteFrameIsInASheet)
{
    for (const std::string& frame : namedFrames()) {
        EXPECT_TRUE(s_frameSheet.count(frame)) << frame << " is in no sheet";
    }
}

TEST_F(AssetTree, EveryPictureDecodesAndScreensCoverTheDesignArea)
{
    const std::vector<std::string> pictures = manifestFilesEndingWith(".png");
    // A floor on the number of pictures, so that an empty or badly cut manifest fails here and
    // does not pass through a loop with little to check.
    ASSERT_GT(pictures.size(), 150u);
    for (const std::string& picture : pictures) {
        const PictureSize size = decodedSize(picture);
        // decodedSize gives 0 by 0 on failure, so this is the decoding check. SDL_image's last
        // error is added to the message because the size alone does not tell what went wrong.
        EXPECT_GT(size.width, 0) << picture << ": " << IMG_GetError();
        EXPECT_GT(size.height, 0) << picture;
    }
    for (const char* screen : {"UI/scene0.png", "UI/scene5.png", "UI/p1.png", "UI/m0.png", "UI/loading0.png",
                               "UI/selectCamp.png", "UI/logo0.png"}) {
        const PictureSize size = decodedSize(screen);
        // These screens have to match the 960 by 720 design area exactly. A larger picture fails
        // as well as a smaller one.
        EXPECT_EQ(size.width, 960) << screen;
        EXPECT_EQ(size.height, 720) << screen;
    }
    const PictureSize digits = decodedSize("publish/font/num1.png");
    EXPECT_EQ(digits.width, 10 * 24);  // "0" to "9" in cells of 24 x 32
    EXPECT_EQ(digits.height, 32);
}

TEST_F(AssetTree, EverySheetFitsItsAtlas)
{
    ASSERT_FALSE(s_sheets.empty());
    for (const auto& [path, sheet] : s_sheets) {
        ASSERT_FALSE(sheet.empty()) << path << " lists no frame";
        // The sheet names its atlas relative to its own folder, so a sheet in UI/ that names a.png
        // needs UI/a.png in the manifest.
        const std::string atlas = folderOf(path) + sheet.textureFileName;
        EXPECT_TRUE(s_manifest.count(atlas)) << atlas;
        const PictureSize size = decodedSize(atlas);
        // Frame rectangles are pixel positions in the atlas. If the picture were rescaled or
        // repacked without its sheet, the size stated in the sheet would no longer match the
        // decoded one and this comparison would show it.
        EXPECT_EQ(size.width, sheet.textureWidth) << atlas;
        EXPECT_EQ(size.height, sheet.textureHeight) << atlas;
    }
}

// The displays of every bone come from the export's own sheets or from shipped pictures.
void expectDisplaysResolve(const engine::ArmatureFileData& data, const std::string& path,
                           const std::map<std::string, std::string>& frameSheet, const std::set<std::string>& manifest)
{
    // Set form of the export's own sheet list, for the lookup made for each display below.
    const std::set<std::string> sheets(data.sheets.begin(), data.sheets.end());
    for (const std::string& sheet : data.sheets) {
        EXPECT_TRUE(manifest.count(sheet)) << path << " loads the missing sheet " << sheet;
    }
    for (const engine::ArmatureData& armature : data.armatures) {
        for (const engine::ArmatureBone& bone : armature.bones) {
            for (const engine::ArmatureDisplay& display : bone.displays) {
                if (!display.frame.empty()) {
                    const auto found = frameSheet.find(display.frame);
                    // Being in some sheet is not enough: the frame's sheet must be one this export
                    // lists itself. Otherwise the display would resolve only when another export
                    // had already brought that sheet in.
                    EXPECT_TRUE(found != frameSheet.end() && sheets.count(found->second))
                        << path << ": " << display.frame << " is not in the sheets the export loads";
                } else {
                    // A display without a frame name refers to a single picture, and its path is
                    // looked up in the manifest as it stands.
                    EXPECT_TRUE(manifest.count(display.file)) << path << ": " << display.file;
                }
            }
        }
    }
}

// Runs `check(kind, path, data, armature)` on every unit export, whose armature is named like
// its file ("pikema3").
template <typename Check>
void forEachUnitArmature(Check check)
{
    for (const UnitKind& kind : unitKinds()) {
        for (int v : kind.variants) {
            const std::string path = unitExport(kind, v);
            const engine::ArmatureFileData data = engine::ArmatureReader::readFile(path);
            const engine::ArmatureData* armature = data.armature(kind.file + std::to_string(v));
            // A fatal assertion returns from this function, so the first export without its
            // armature also ends the walk over the remaining units. The callback's own fatal
            // assertions return only from the callback, and the walk goes on with the next
            // variant.
            ASSERT_NE(armature, nullptr) << path;
            // The path and the file data are locals of this round, so `check` may use its
            // references only until it returns.
            check(kind, path, data, *armature);
        }
    }
}

TEST_F(AssetTree, UnitAnimationsPlayEveryMovementAndRangedOnesShoot)
{
    const std::vector<std::string> movements = {"load1", "load2", "load3", "attack1", "attack2", "run", "death", "jump"};
    forEachUnitArmature([&movements](const UnitKind& kind, const std::string& path, const engine::ArmatureFileData& data,
                                     const engine::ArmatureData& armature) {
        for (const std::string& name : movements) {
            EXPECT_NE(armature.movement(name), nullptr) << path << " lacks " << name;
        }
        const engine::ArmatureMovement* shot = armature.movement("attack1");
        ASSERT_NE(shot, nullptr);
        // The short-circuit keeps front() away from an empty event list. A kind with a shot name
        // must have that name on its first attack1 event, while a kind whose shot name is empty
        // must come out as not shooting, as it does when attack1 has no event.
        const bool shoots = !shot->events.empty() && shot->events.front().name == kind.shot;
        EXPECT_EQ(shoots, !kind.shot.empty()) << path;
        EXPECT_LE(shot->events.size(), 1u) << path << ": one projectile per shot";
        expectDisplaysResolve(data, path, s_frameSheet, s_manifest);
    });
}

// The battle counts on these: each loop of an idle ends with a random draw, and a ranged unit's
// shots are paced by attack1's length and leave at its event. The missile starts at the event
// bone's place in the pose of the shot frame, so every bone from it to the root is either keyed
// exactly at that frame, unscaled, or not moved at all: no neighbouring key, easing or squash of
// the body can shift the point from which a shot leaves, nor the frame on which it lands.
TEST_F(AssetTree, UnitMovementsKeepTheTimingsAndShotPoseTheBattleCountsOn)
{
    // Lengths are in animation frames and must match exactly. Changing one in the export means
    // changing it here, and looking at whatever in the battle is paced by it.
    const std::map<std::string, int> lengths = {{"load1", 60}, {"load2", 90}, {"attack1", 36}};
    forEachUnitArmature([&lengths](const UnitKind& kind, const std::string& path, const engine::ArmatureFileData&,
                                   const engine::ArmatureData& armature) {
        for (const auto& [name, frames] : lengths) {
            const engine::ArmatureMovement* movement = armature.movement(name);
            ASSERT_NE(movement, nullptr) << path;
            EXPECT_EQ(movement->duration, frames) << path << " " << name;
        }
        const engine::ArmatureMovement* shot = armature.movement("attack1");
        // Kinds that do not shoot have no shot pose to check. A ranged kind whose event is missing
        // also leaves here, and UnitAnimationsPlayEveryMovementAndRangedOnesShoot is the test that
        // reports it.
        if (kind.shot.empty() || shot->events.empty()) {
            return;
        }
        const engine::ArmatureFrameEvent& event = shot->events.front();
        EXPECT_EQ(event.frame, 16) << path;
        // Climbs from the event's bone through the parent indices until a negative one marks the
        // end above the root. The missile's start depends on each of these transforms, so checking
        // the event bone alone would miss a body that moves or is squashed under it.
        for (int bone = event.bone; bone >= 0; bone = armature.bones[static_cast<std::size_t>(bone)].parent) {
            const engine::ArmatureBoneTrack* track = shot->trackOf(bone);
            // With no track, or with a single key, there is nothing to interpolate between, so the
            // bone holds one pose through the movement. The continue still goes on to the parent.
            if (!track || track->frames.size() < 2) {
                continue;  // not moved by the shot
            }
            // Only a key at the event's own frame counts. With the event at 16, keys at 15 and 17
            // would leave the pose to interpolation and are refused.
            const auto keyed = std::find_if(track->frames.begin(), track->frames.end(),
                                            [&event](const engine::ArmatureKeyframe& k) { return k.frame == event.frame; });
            const std::string& boneName = armature.bones[static_cast<std::size_t>(bone)].name;
            // This has to be fatal, because the two checks below dereference the iterator.
            ASSERT_NE(keyed, track->frames.end()) << path << ": " << boneName << " is not keyed at the shot";
            EXPECT_FLOAT_EQ(keyed->scaleX, 1.0f) << path << ": " << boneName;
            EXPECT_FLOAT_EQ(keyed->scaleY, 1.0f) << path << ": " << boneName;
        }
    });
}

// One untrimmed sprite frame of a unit's sheet as RGBA pixels, row by row.
struct PartPicture {
    // The pixel list holds width times height entries, with (x, y) at y * width + x. A missing
    // picture has zero sizes and no pixels.
    int width = 0, height = 0;
    std::vector<std::array<Uint8, 4>> pixels;
};

// One sprite frame of a sheet, untrimmed back to its whole picture; empty when it is missing.
PartPicture sheetFrame(const std::string& sheetPath, const std::string& name)
{
    const engine::SpriteSheet sheet = engine::SpriteSheet::parse(readText(sheetPath), sheetPath);
    const auto frame = std::find_if(sheet.frames.begin(), sheet.frames.end(),
                                    [&](const engine::SpriteSheetFrame& f) { return f.name == name; });
    SDL_Surface* loaded = IMG_Load((fs::path(kAssets) / (folderOf(sheetPath) + sheet.textureFileName)).c_str());
    PartPicture out;
    if (frame == sheet.frames.end() || loaded == nullptr) {
        // Either the frame or the atlas may be what is missing. SDL_FreeSurface accepts null, so
        // one call serves both cases.
        SDL_FreeSurface(loaded);
        return out;
    }
    // RGBA32 puts red, green, blue and alpha in this byte order in memory on any machine, which is
    // what lets the copy below read p[0] to p[3] whatever format the file was decoded to.
    SDL_Surface* atlas = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    out.width = frame->sourceWidth;
    out.height = frame->sourceHeight;
    // Starts fully transparent, so the borders that trimming removed come back as empty pixels and
    // two variants can be compared at the same place in their whole pictures.
    out.pixels.assign(static_cast<std::size_t>(out.width * out.height), {0, 0, 0, 0});
    // The offset is the distance between the centres of the trimmed and the whole picture. A frame
    // 30 wide from a source 40 wide with offsetX 3 starts at (40 - 30) / 2 + 3 = 8.
    const int left = static_cast<int>(std::lround((frame->sourceWidth - frame->width) / 2.0 + frame->offsetX));
    // The sheet's vertical offset points up while rows count down, hence the minus: 40 of 48 rows
    // with offsetY 2 start at row 4 - 2 = 2. Dividing by 2.0 keeps the half that an odd difference
    // leaves, so that a half in the offset can cancel it before rounding.
    const int top = static_cast<int>(std::lround((frame->sourceHeight - frame->height) / 2.0 - frame->offsetY));
    for (int y = 0; y < frame->height; ++y) {
        for (int x = 0; x < frame->width; ++x) {
            // Rows are stepped by the pitch, in bytes, because SDL may pad a row beyond its width
            // times four.
            const Uint8* p = static_cast<const Uint8*>(atlas->pixels) + (frame->y + y) * atlas->pitch + (frame->x + x) * 4;
            const int sx = left + x, sy = top + y;
            // Pixels that an offset would place outside the source picture are dropped, which
            // keeps the index inside the list.
            if (sx >= 0 && sy >= 0 && sx < out.width && sy < out.height) {
                out.pixels[static_cast<std::size_t>(sy * out.width + sx)] = {p[0], p[1], p[2], p[3]};
            }
        }
    }
    SDL_FreeSurface(atlas);
    return out;
}

PartPicture unitPart(const UnitKind& kind, int variant, const std::string& part)
{
    // The sheet lies beside the export under the same name, so only the extension is exchanged.
    // Its frames carry the armature's name as a folder: variant 3 of "pikema" has its torso at
    // "pikema3/torso.png".
    const std::string sheetPath = unitExport(kind, variant).substr(0, unitExport(kind, variant).rfind('.')) + ".plist";
    return sheetFrame(sheetPath, kind.file + std::to_string(variant) + "/" + part + ".png");
}

// Of the pixels either picture covers, how many there are and how many clearly differ in colour.
struct Coverage {
    // `differing` counts a subset of `covered`, so their ratio lies between none and all.
    int covered = 0, differing = 0;
};

Coverage compare(const PartPicture& a, const PartPicture& b)
{
    Coverage out;
    if (a.width != b.width || a.height != b.height) {
        // Pictures of different sizes cannot be matched pixel by pixel and count as wholly
        // different, with the larger area as the total: 20 x 30 against 24 x 30 gives 720 of 720.
        // A missing picture, 0 by 0, falls under this too, so callers need to rule it out
        // themselves.
        out.covered = out.differing = std::max(a.width * a.height, b.width * b.height);
        return out;
    }
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        // A pixel is left out only when both pictures are at most half opaque there. Shared empty
        // background would otherwise inflate the total and hide real differences.
        if (a.pixels[i][3] <= 128 && b.pixels[i][3] <= 128) {
            continue;
        }
        int largest = 0;
        // Alpha is compared along with the colours, so a change of outline counts: a pixel with
        // alpha 200 over an empty one differs by at least 200.
        for (int c = 0; c < 4; ++c) {
            largest = std::max(largest, std::abs(a.pixels[i][c] - b.pixels[i][c]));
        }
        ++out.covered;
        // The largest channel difference decides, and it must exceed 48: a pixel that is off by 48
        // still counts as alike, one off by 49 as different. This keeps slight shading and
        // smoothed edges from passing as a new look.
        out.differing += largest > 48 ? 1 : 0;
    }
    return out;
}

// A better quality must show at battle size: the body, arms and legs of any two variants of a
// kind (tabard and cloth in the quality colour, the gear growing) differ in a good share.
TEST_F(AssetTree, EveryQualityOfAUnitLooksDifferent)
{
    for (const UnitKind& kind : unitKinds()) {
        for (std::size_t i = 0; i < kind.variants.size(); ++i) {
            // Starting at i + 1 compares each pair once and does not compare a variant with
            // itself.
            for (std::size_t j = i + 1; j < kind.variants.size(); ++j) {
                Coverage total;
                for (const char* part : {"torso", "arm", "leg"}) {
                    const PartPicture a = unitPart(kind, kind.variants[i], part);
                    const PartPicture b = unitPart(kind, kind.variants[j], part);
                    // Both parts must exist before they are compared, since compare would take a
                    // missing one as a complete difference and the pair would pass for the wrong
                    // reason.
                    ASSERT_GT(a.width, 0) << kind.file << kind.variants[i] << " has no " << part;
                    ASSERT_GT(b.width, 0) << kind.file << kind.variants[j] << " has no " << part;
                    const Coverage c = compare(a, b);
                    total.covered += c.covered;
                    total.differing += c.differing;
                }
                // The three parts are summed before the 12 percent is taken, so a leg that hardly
                // changes can be made up for by the torso. With 1000 covered pixels, 120 must
                // differ. The integer division rounds the limit down.
                EXPECT_GE(total.differing, total.covered * 12 / 100)
                    << kind.file << kind.variants[i] << " and " << kind.file << kind.variants[j] << " look alike: "
                    << total.differing << " of " << total.covered << " pixels differ";
            }
        }
    }
}

// The rank marks I to V are drawn in the same colours, so what tells them apart is their shape:
// any two differ in a good share of their pixels.
TEST_F(AssetTree, TheFiveRankMarksLookDifferentWithoutTheirColours)
{
    for (int q = 1; q <= 5; ++q) {
        const PartPicture a = sheetFrame("UI/heroBound.plist", format("heroBound/rank_%d.png", q));
        // Checking `a` alone is enough: each lower rank r was itself `a` in an earlier round, and
        // a missing one would have ended the test there.
        ASSERT_GT(a.width, 0) << "rank " << q;
        for (int r = 1; r < q; ++r) {
            const Coverage c = compare(a, sheetFrame("UI/heroBound.plist", format("heroBound/rank_%d.png", r)));
            // Ten pairs are compared in all. The limit is 6 percent, half of what unit variants
            // need: of 500 covered pixels, 30 must differ.
            EXPECT_GE(c.differing, c.covered * 6 / 100)
                << "ranks " << r << " and " << q << " look alike: " << c.differing << " of " << c.covered << " pixels differ";
        }
    }
}

TEST_F(AssetTree, EffectAnimationsHaveTheMovementsTheScenesPlay)
{
    for (const auto& [path, expected] : effectAnimations()) {
        const engine::ArmatureFileData data = engine::ArmatureReader::readFile(path);
        // The armature is looked up by the name in the table and not by the file's:
        // Animation/flag/qizhi.ExportJson holds "qizhi", while its movement is called "qizi".
        const engine::ArmatureData* armature = data.armature(expected.first);
        ASSERT_NE(armature, nullptr) << path;
        for (const std::string& name : expected.second) {
            EXPECT_NE(armature->movement(name), nullptr) << path << " lacks " << name;
        }
        expectDisplaysResolve(data, path, s_frameSheet, s_manifest);
    }
}

TEST_F(AssetTree, CampaignMapScrollsBothWaysAndPlacesEveryCity)
{
    const engine::TmxData map = engine::TmxReader::readFile("Map/map.tmx");
    ASSERT_FALSE(map.empty());
    // The map's size is in tiles, so it is multiplied by the tile size to get pixels. It has to be
    // larger than the 960 by 720 view in both directions, or there would be nothing to scroll
    // along that axis.
    EXPECT_GT(map.width * map.tileWidth, 960);
    EXPECT_GT(map.height * map.tileHeight, 720);
    const engine::TmxObjectGroup* cities = map.objectGroup("level2");
    ASSERT_NE(cities, nullptr);
    std::map<int, int> imageOf;
    for (const engine::TmxObject& city : cities->objects) {
        // Keyed by level_id, so two objects with the same id collapse into one entry. An object
        // without the property lands on -1. The size check after the loop turns a collapsed pair
        // into a failure when the group otherwise holds the 16 cities.
        imageOf[std::stoi(city.property("level_id", "-1"))] = std::stoi(city.property("img_id", "-1"));
        EXPECT_GE(city.x, 0.0f);
        EXPECT_LE(city.x + city.width, static_cast<float>(map.width * map.tileWidth));
    }
    ASSERT_EQ(imageOf.size(), cityIds().size());
    for (int id : cityIds()) {
        // City 9999 uses image 0 and the others are numbered from 1 in the order of their ids:
        // 1000 gives 1, 1010 gives 2 and 1140 gives 15.
        EXPECT_EQ(imageOf[id], id == 9999 ? 0 : (id - 1000) / 10 + 1) << id;
    }
    for (const char* group : {"sign1", "sign"}) {
        const engine::TmxObjectGroup* signs = map.objectGroup(group);
        ASSERT_NE(signs, nullptr) << group;
        std::set<std::string> named;
        for (const engine::TmxObject& sign : signs->objects) {
            named.insert(sign.name);
        }
        for (int id : cityIds()) {
            // Signs are matched by object name, which is the city id in decimal. Other objects in
            // the group are allowed.
            EXPECT_TRUE(named.count(std::to_string(id))) << group << " has no sign for " << id;
        }
    }
}

// (from, to) pairs: the cities a victory opens, by the game data's next-city columns.
std::set<std::pair<int, int>> gameDataRoads()
{
    std::set<std::pair<int, int>> roads;
    sqlite3* db = nullptr;
    const std::string path = (fs::path(kAssets) / "game").string();
    // Read-only mode also keeps SQLite from creating an empty database where the file is missing.
    // In that case the set stays empty, and the caller reports that the database was not built.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT level_id, unlock_next_level0, unlock_next_level1 FROM level_manager",
            [](void* out, int, char** values, char**) {
                auto* set = static_cast<std::set<std::pair<int, int>>*>(out);
                // Each row gives up to two roads. Both NULL and -1 mean that there is no next
                // city, so a row (1000, 1010, -1) adds only (1000, 1010).
                for (int column : {1, 2}) {
                    const int next = values[column] ? std::atoi(values[column]) : -1;
                    if (next != -1) {
                        set->insert({std::atoi(values[0]), next});
                    }
                }
                // Any other value would make sqlite3_exec stop before the remaining rows.
                return 0;
            },
            &roads, nullptr);
    }
    // Called after a failed open as well, because SQLite can hand out a handle that must be
    // released even then. Closing a null handle does nothing.
    sqlite3_close(db);
    return roads;
}

std::set<int> initiallyOpenCities()
{
    std::set<int> open;
    sqlite3* db = nullptr;
    const std::string path = (fs::path(kAssets) / "save.db").string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT level_id, save0_status FROM level_status",
            [](void* out, int, char** values, char**) {
                // A city is open when its status in the shipped save is not 0. City 9999 is left
                // out because the caller draws a road from it to each city returned here, and it
                // would otherwise get a road to itself.
                if (values[0] && values[1] && std::atoi(values[1]) != 0 && std::atoi(values[0]) != 9999) {
                    static_cast<std::set<int>*>(out)->insert(std::atoi(values[0]));
                }
                return 0;
            },
            &open, nullptr);
    }
    sqlite3_close(db);
    return open;
}

TEST_F(AssetTree, MapRoadsJoinTheCitiesTheGameDataLinks)
{
    const std::set<std::pair<int, int>> expected = gameDataRoads();
    ASSERT_FALSE(expected.empty()) << "the game database was not built";
    const engine::TmxData map = engine::TmxReader::readFile("Map/map.tmx");
    const engine::TmxObjectGroup* cities = map.objectGroup("level2");
    const engine::TmxObjectGroup* lines = map.objectGroup("line");
    ASSERT_NE(cities, nullptr);
    ASSERT_NE(lines, nullptr);
    // a road runs between city centres, so each end names the city under it
    auto cityAt = [cities](engine::Vec2 p) {
        for (const engine::TmxObject& c : cities->objects) {
            // The edges belong to the city, and the first object that contains the point wins. A
            // point outside all cities gives -1.
            if (p.x >= c.x && p.x <= c.x + c.width && p.y >= c.y && p.y <= c.y + c.height) {
                return std::stoi(c.property("level_id"));
            }
        }
        return -1;
    };
    std::set<std::pair<int, int>> drawn;
    std::set<int> withRoad;
    for (const engine::TmxObject& road : lines->objects) {
        const std::vector<engine::Vec2> points = road.worldPolyline();
        // Fatal, because the ends of the line are read below and a road needs two of them.
        ASSERT_GE(points.size(), 2u) << road.name;
        const int to = std::stoi(road.name);
        // insert reports false for an id it already holds, so a second line with the same name
        // fails. Two ways into one city are drawn as a single line that passes through it.
        EXPECT_TRUE(withRoad.insert(to).second) << "two roads lead to " << to;
        int throughTarget = 0;
        for (const engine::Vec2& p : points) {
            throughTarget += cityAt(p) == to ? 1 : 0;
        }
        EXPECT_EQ(throughTarget, 1) << "the road named " << to << " must pass its city once";
        // a road starts at a city before its own and, where two roads join, ends at the other
        for (const engine::Vec2& end : {points.front(), points.back()}) {
            if (cityAt(end) != to) {
                // A line through 1000, 1020 and 1010 that is named 1020 adds (1000, 1020) and
                // (1010, 1020). An end that lies in no city adds a pair starting with -1, which
                // then shows up in the comparison at the end.
                drawn.insert({cityAt(end), to});
            }
        }
    }
    // The level table links cities to those a victory opens, so the cities open from the start
    // need their roads from home added before the two sets can be equal.
    std::set<std::pair<int, int>> fromGameData = expected;
    for (int open : initiallyOpenCities()) {
        fromGameData.insert({9999, open});  // the first cities are reached from home
    }
    // Equality works both ways: a link without a drawn road fails, and so does a drawn road that
    // the game data does not know.
    EXPECT_EQ(drawn, fromGameData);
}

TEST_F(AssetTree, FontCoversThePrintableTextsOfTheGame)
{
    const engine::BMFontData font = engine::BMFontReader::readFile("publish/font/font3_en.fnt");
    ASSERT_FALSE(font.empty());
    // Runs over the 95 printable ASCII characters, from the blank, 32, to the tilde, 126. The code
    // is printed as a number because some of them would be hard to see in a message.
    for (char32_t c = U' '; c <= U'~'; ++c) {
        EXPECT_NE(font.glyph(c), nullptr) << static_cast<int>(c);
    }
    EXPECT_GT(font.lineWidth("Not enough coins"), font.lineWidth("Not enough"));
    // the reward card's ideographic comma reads as a comma and a blank
    EXPECT_EQ(font.lineWidth("Get 100 coins\u30012 gems."), font.lineWidth("Get 100 coins, 2 gems."));
    EXPECT_TRUE(s_manifest.count(font.pages.at(0))) << font.pages.at(0);
}

// The message card's texts as the card sets them: the bitmap font at half size, anchored at the
// text's top left, measured from the front face's lower left. The formation message
// (" The hero must be\n\n in the formation" at (105, 55)) is not here: its blank line takes its
// last line past the bottom at any line height the font can have, so the card raises it (see
// CardMessageTest).
struct CardText {
    const char* text;
    float x, y;
};

const CardText kCardTexts[] = {
    {"Not enough coins", 120, 45},
    {"Not enough diamond", 120, 45},
    {"    Through battle \n   experiences , all  \n heroes' ATK improved.", 105, 65},
    {"You get a hero", 120, 45},
    {"Earned 9999 coins \n within  6 months", 115, 55},
    {"Get 100 coins\u30012 gems.", 120, 45},
};

TEST_F(AssetTree, EveryCardTextFitsInsideTheCard)
{
    const engine::BMFontData font = engine::BMFontReader::readFile("publish/font/font3_en.fnt");
    const PictureSize card = decodedSize("UI/dialog/bound0.png");
    ASSERT_FALSE(font.empty());
    ASSERT_GT(card.width, 0);
    constexpr float kScale = 0.5f;
    for (const CardText& kind : kCardTexts) {
        std::istringstream lines(kind.text);
        std::string line;
        float widest = 0.0f;
        int count = 0;
        // getline also returns a blank line between two newlines, so it counts towards the height
        // like any other.
        while (std::getline(lines, line)) {
            widest = std::max(widest, font.lineWidth(line));
            ++count;
        }
        // Height is measured upwards from the card's lower edge, so lines are taken off y. The
        // text of three lines at 65 is the tightest: 65 - 3 * lineHeight * 0.5 stays at or above 0
        // only up to a line height of 43, while one line at 45 would allow 90.
        const float bottom = kind.y - count * font.lineHeight * kScale;
        EXPECT_GE(bottom, 0.0f) << kind.text << " runs past the card's bottom";
        // lineWidth is in the font's own pixels, so the widest line is halved before the left
        // margin is added.
        EXPECT_LE(kind.x + widest * kScale, static_cast<float>(card.width)) << kind.text << " runs past the card's side";
        EXPECT_LE(kind.y, static_cast<float>(card.height)) << kind.text;
    }
}

// Every picture, font and digit map a layout widget names, as (what, path or frame, its sheet).
void collectLayoutRefs(const engine::LayoutWidget& w, std::vector<std::array<std::string, 2>>& files,
                       std::vector<std::array<std::string, 2>>& frames)
{
    for (const engine::LayoutPicture* p : {&w.panel.backgroundImage, &w.button.normal, &w.button.pressed,
                                           &w.button.disabled, &w.image, &w.bar.texture}) {
        // A picture that names a frame is taken from its sheet, and its file is looked at only
        // when there is no frame. A slot with neither is unused and adds nothing. Frames are
        // stored with their sheet, files with the widget's name for the failure message.
        if (!p->frame.empty()) {
            frames.push_back({p->frame, p->sheet});
        } else if (!p->file.empty()) {
            files.push_back({w.name, p->file});
        }
    }
    for (const std::string* path : {&w.fntFile, &w.button.titleFont, &w.atlas.charMap}) {
        if (!path->empty()) {
            files.push_back({w.name, *path});
        }
    }
    for (const engine::LayoutWidget& child : w.children) {
        collectLayoutRefs(child, files, frames);
    }
}

void collectLayoutRefs(const engine::LayoutNode& node, std::vector<std::array<std::string, 2>>& files,
                       std::vector<std::array<std::string, 2>>& frames)
{
    // A node may carry no widget tree. Its children are still visited, since layouts can hang
    // further down.
    if (node.gui) {
        collectLayoutRefs(*node.gui, files, frames);
    }
    for (const engine::LayoutNode& child : node.children) {
        collectLayoutRefs(child, files, frames);
    }
}

TEST_F(AssetTree, EveryPictureALayoutNamesIsShipped)
{
    std::vector<std::string> layouts;
    // directory_iterator throws when the folder does not exist, so this check lets the test reach
    // the skip below instead.
    if (fs::is_directory(fs::path(kAssets) / "publish")) {
        for (const auto& entry : fs::directory_iterator(fs::path(kAssets) / "publish")) {
            if (entry.path().extension() == ".json") {
                layouts.push_back("publish/" + entry.path().filename().string());
            }
        }
    }
    if (layouts.empty()) {
        GTEST_SKIP() << "no layout files in the asset tree yet";
    }
    for (const std::string& layout : layouts) {
        const engine::LayoutData data = engine::LayoutReader::readFile(layout);
        std::vector<std::array<std::string, 2>> files, frames;
        collectLayoutRefs(data.root, files, frames);
        for (const auto& [widget, file] : files) {
            EXPECT_TRUE(fs::is_regular_file(fs::path(kAssets) / file)) << layout << " " << widget << ": " << file;
        }
        for (const auto& [frame, sheet] : frames) {
            // The frame must be in the very sheet the layout names, so that sheet is parsed here.
            // s_frameSheet would only tell that some sheet has it.
            const engine::SpriteSheet named = engine::SpriteSheet::parse(readText(sheet), sheet);
            const bool inSheet = std::any_of(named.frames.begin(), named.frames.end(),
                                             [&](const engine::SpriteSheetFrame& f) { return f.name == frame; });
            EXPECT_TRUE(inSheet) << layout << ": " << frame << " is not in " << sheet;
        }
    }
}

} // namespace
