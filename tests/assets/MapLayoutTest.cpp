// The campaign map's layout as the map's code looks it up: every widget at its place in the
// tree with the kind the code expects, the panels in the state the map opens with, and the whole
// screen drawn from the shipped tree with every picture found.

#include "engine/2d/Director.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/LogCapture.h"
#include "engine/base/RefPtr.h"
#include "engine/formats/LayoutReader.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/ui/Helper.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/Widget.h"
#include "support/PictureChecks.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::LayoutWidget;
using engine::WidgetKind;

// Checks the campaign map's layout in two ways: as a tree of widget data and as a drawn screen.
// The data tests run on a tree that the fixture reads afresh for each test; slash-separated paths
// are resolved from its root by one helper, and a table of paths and kinds says what must be
// found. The drawing test loads the same layout again through the scene reader, enables one pop-up
// at a time and compares the centre pixel with the black background. It changes process-wide
// singletons (search paths, director, caches), so it puts them back or empties them at its end.
const std::string kAssets = ZORVANEL_ASSET_DIR;
// Relative to the asset directory and used in two forms: the fixture joins it to kAssets, while
// the drawing test passes it bare and relies on the search path. It has to stay relative for both
// to work.
const char* const kLayout = "publish/MapScene.json";

// "a/b/c": the widget "c" among the children of "b" among those of "a" among those of `root`.
const LayoutWidget* childAt(const LayoutWidget& root, const std::string& path)
{
    // The walk starts at the root itself, so paths leave the root's own name out: "map", not
    // "mapScen/map". An empty path yields no parts and returns the root.
    const LayoutWidget* at = &root;
    std::stringstream parts(path);
    std::string name;
    // A missing part makes `at` null, which ends the loop before the next level is read, so the
    // caller gets null for a path broken at any depth.
    while (at && std::getline(parts, name, '/')) {
        const LayoutWidget* next = nullptr;
        for (const LayoutWidget& child : at->children) {
            // Names must match exactly, and the first sibling of that name wins. There is no
            // backtracking: if two siblings are called "a" and only the second holds "b", "a/b" is
            // not found.
            if (child.name == name) {
                next = &child;
                break;
            }
        }
        at = next;
    }
    return at;
}

// One row of the contract: a path in the form childAt reads, and the kind the widget there must
// have.
struct Expected {
    std::string path;
    WidgetKind kind;
};

// Expands a pattern into one entry per number, both ends included; `from` greater than `to` gives
// an empty list.
std::vector<Expected> numbered(const std::string& pattern, int from, int to, WidgetKind kind)
{
    std::vector<Expected> out;
    for (int i = from; i <= to; ++i) {
        std::string path = pattern;
        // Every '#' gets the same number, so "select_#/img_select#" with i = 1 becomes
        // "select_1/img_select1". The search starts over after each replacement and ends because
        // digits never bring in a new '#'.
        for (std::size_t at; (at = path.find('#')) != std::string::npos;) path.replace(at, 1, std::to_string(i));
        out.push_back({path, kind});
    }
    return out;
}

// Every widget the map and its panels look up, with its parents as the code walks them.
std::vector<Expected> mapContract()
{
    using K = WidgetKind;
    // Rows whose names follow no common numbering are spelled out here: god_1 has "lock1" and
    // "lock_2", god_2 has "lock1" and "lock2". Since childAt compares exactly, a spelling may
    // change here only together with the layout.
    std::vector<Expected> e = {
        {"panel_back", K::Panel}, {"map", K::ScrollView},
        {"btn_option", K::Button}, {"btn_music", K::Button}, {"btn_sound", K::Button}, {"btn_home", K::Button},
        {"btn_role/sign2", K::ImageView}, {"btn_task/sign2", K::ImageView}, {"btn_talent/sign2", K::ImageView},
        {"btn_employ/sign2", K::ImageView},
        {"bound_top", K::ImageView}, {"bound_top/btn_month", K::Button}, {"bound_top/btn_month/fnt_speed", K::LabelBMFont},
        {"bound_top/time_year", K::LabelAtlas}, {"bound_top/time_minute", K::LabelAtlas}, {"bound_top/time_hour", K::LabelAtlas},
        {"bound_top/bound/fnt_level", K::LabelBMFont}, {"bound_top/num_coin", K::LabelAtlas},
        {"bound_top/num_diamond", K::LabelAtlas}, {"bound_top/sign/sign1", K::ImageView}, {"bound_top/pro_day", K::LoadingBar},
        // the level pop-up and the city info
        {"bound_level", K::Panel}, {"bound_level/bound1/img_city", K::ImageView},
        {"bound_level/bound1/bound_name/fnt_city_name", K::LabelBMFont}, {"bound_level/bound3/city_desciption", K::LabelBMFont},
        {"bound_level/bound2/expend_time", K::LabelAtlas}, {"bound_level/bound2/expend_coin", K::LabelAtlas},
        {"bound_level/bound_gain/award_num_coin", K::LabelAtlas}, {"bound_level/bound_gain/award_num_diamond", K::LabelAtlas},
        {"bound_level/btn_close", K::Button}, {"bound_level/panel_type0", K::Panel},
        {"bound_level/panel_type0/btn_battle_type0", K::Button}, {"bound_level/panel_type1", K::Panel},
        {"bound_level/panel_type1/btn_battle_type1", K::Button},
        {"msg_info", K::ImageView}, {"msg_info/btn_close", K::Button}, {"msg_info/fnt_city_name", K::LabelBMFont},
        {"msg_info/fnt_text", K::LabelBMFont}, {"msg_info/num_money", K::LabelAtlas},
        // recruitment
        {"bound_employ0", K::Panel}, {"bound_employ0/btn_close", K::Button},
        {"bound_employ0/select_0/img_lock1", K::ImageView}, {"bound_employ0/select_1/img_lock1", K::ImageView},
        {"bound_employ0/select_2/img_lock2", K::ImageView},
        {"bound_employ1", K::Panel}, {"bound_employ1/btn_close", K::Button}, {"bound_employ1/bound_title", K::ImageView},
        {"bound_employ1/bound_title/num_coin", K::LabelAtlas}, {"bound_employ1/bound_title/num_diamond", K::LabelAtlas},
        {"bound_employ1/bound_title/fnt_title", K::LabelBMFont}, {"bound_employ1/bound_title/fnt_title1", K::LabelBMFont},
        {"bound_employ1/btn_recruit", K::Button}, {"bound_employ1/btn_recruit/img0", K::ImageView},
        {"bound_employ1/btn_recruit/nums_recruit", K::LabelAtlas}, {"bound_employ1/btn_search", K::Button},
        {"bound_employ1/btn_enlist", K::Button}, {"bound_employ1/panel_employ", K::Panel},
        {"bound_employ1/panel_employ/bound_hero", K::ImageView},
        {"bound_employ1/panel_employ/bound_contr/txt_attack", K::LabelBMFont},
        {"bound_employ1/panel_employ/bound_contr/txt_defense", K::LabelBMFont},
        {"bound_employ1/panel_employ/bound_contr/nums_attack_max", K::LabelAtlas},
        {"bound_employ1/panel_employ/bound_contr/nums_attack_min", K::LabelAtlas},
        {"bound_employ1/panel_employ/bound_contr/nums_life", K::LabelAtlas},
        {"bound_employ1/panel_employ/bound_contr/Image_16", K::ImageView},
        {"bound_employ1/panel_employ/bound_contr/Image_17", K::ImageView},
        {"bound_employ1/panel_employ/bound_fnt/fnt_name", K::LabelBMFont},
        {"bound_employ1/panel_employ/bound_fnt/fnt_quality", K::LabelBMFont},
        {"bound_employ1/panel_employ/bound_fnt/text_intr", K::LabelBMFont},
        {"bound_employ1/panel_message", K::Panel}, {"bound_employ1/panel_message/fnt_msg", K::LabelBMFont},
        // god tasks
        {"bound_task1", K::Panel}, {"bound_task1/btn_close", K::Button}, {"bound_task1/god_0/img_god", K::ImageView},
        {"bound_task1/god_1/img_god1", K::ImageView}, {"bound_task1/god_2/img_god2", K::ImageView},
        {"bound_task1/god_3/img_god", K::ImageView}, {"bound_task1/god_1/lock1", K::ImageView},
        {"bound_task1/god_1/lock_2", K::ImageView}, {"bound_task1/god_2/lock2", K::ImageView},
        {"bound_task1/god_2/lock1", K::ImageView}, {"bound_task1/god_3/lock1", K::ImageView},
        {"bound_task1/god_3/lock2", K::ImageView},
        {"bound_task2", K::Panel}, {"bound_task2/btn_close", K::Button}, {"bound_task2/btn_battle", K::Button},
        {"bound_task2/bound_contr/fnt_task_title", K::LabelBMFont}, {"bound_task2/bound_contr/fnt_controduce", K::LabelBMFont},
        {"bound_task2/bound_contr/task_expend_day", K::LabelAtlas}, {"bound_task2/bound_award/task_coin_nums", K::LabelAtlas},
        {"bound_task2/bound_award/task_diamond_nums", K::LabelAtlas}, {"bound_task2/bound_god/img_god", K::ImageView},
        // talents
        {"bound_talent", K::Panel}, {"bound_talent/btn_close", K::Button}, {"bound_talent/btn_city", K::Button},
        {"bound_talent/btn_role", K::Button}, {"bound_talent/bound_introduce/sign_talent", K::ImageView},
        {"bound_talent/bound_introduce/BitmapLabel_3", K::LabelBMFont}, {"bound_talent/bound_introduce/btn_unlock", K::Button},
        {"bound_talent/bound_introduce/btn_unlock/sign_money", K::ImageView},
        {"bound_talent/bound_introduce/btn_unlock/num_talent", K::LabelAtlas},
        {"bound_talent/img_title/AtlasLabel_25", K::LabelAtlas}, {"bound_talent/img_title/AtlasLabel_26", K::LabelAtlas},
        {"bound_talent/bound_content/scroll_city", K::ScrollView},
        {"bound_talent/bound_content/scroll_role_human", K::ScrollView},
        {"bound_talent/bound_content/scroll_role_dark", K::ScrollView},
        {"bound_talent/bound_content/scroll_role_nature", K::ScrollView},
        // heroes
        {"bound_role", K::Panel}, {"bound_role/btn_close", K::Button}, {"bound_role/attack_min_nums", K::LabelAtlas},
        {"bound_role/attack_max_nums", K::LabelAtlas}, {"bound_role/life_nums", K::LabelAtlas},
        {"bound_role/bound_role/bound_name/fnt_name", K::LabelBMFont}, {"bound_role/txt", K::LabelBMFont},
        {"bound_role/sign_attack", K::ImageView}, {"bound_role/sign_defense", K::ImageView},
        {"bound_role/sign_quality", K::ImageView}, {"bound_role/bound_realiton/sign0", K::ImageView},
        {"bound_role/bound_realiton/sign1", K::ImageView}, {"bound_role/bound_realiton/sign2", K::ImageView},
    };
    // Appends to `e` through the reference capture, so the calls below extend the table that is
    // returned.
    auto add = [&](std::vector<Expected> more) { e.insert(e.end(), more.begin(), more.end()); };
    add(numbered("bound_level/star#", 0, 7, K::ImageView));
    add(numbered("bound_employ0/select_#", 0, 2, K::Button));
    add(numbered("bound_employ0/select_#/img_select#", 0, 2, K::ImageView));
    add(numbered("bound_employ0/select_#/img_select#/bound_contr/nums_day", 0, 2, K::LabelAtlas));
    add(numbered("bound_employ0/select_#/img_select#/bound_contr/nums_coin", 0, 2, K::LabelAtlas));
    // Covers the plain img_lock that all three buttons have; the extra img_lock1 and img_lock2
    // differ from button to button and are listed in the table above.
    add(numbered("bound_employ0/select_#/img_lock", 0, 2, K::ImageView));
    add(numbered("bound_employ1/tab#", 0, 4, K::Button));
    add(numbered("bound_employ1/tab#/fnt_tab#", 0, 4, K::LabelBMFont));
    add(numbered("bound_employ1/panel_employ/star#", 0, 4, K::ImageView));
    add(numbered("bound_task1/god_#", 0, 3, K::Button));
    add(numbered("bound_task1/god_#/fnt_task_#", 0, 3, K::LabelBMFont));
    // These tabs count from 1 to 5, unlike the tabs of bound_employ1, which count from 0 to 4.
    add(numbered("bound_task2/tab_#", 1, 5, K::Button));
    add(numbered("bound_task2/bound_contr/task_star#", 0, 7, K::ImageView));
    for (const char* talent : {"city0", "city1", "battle0", "battle1", "coin0", "coin1", "task0", "task1"}) {
        e.push_back({std::string("bound_talent/bound_content/scroll_city/") + talent, K::Button});
    }
    // Each list needs both its tab button and its scroll view, so a new name here adds two
    // entries.
    for (const char* list : {"all", "normal", "pierce", "magic"}) {
        e.push_back({std::string("bound_role/tab_") + list, K::Button});
        e.push_back({std::string("bound_role/scroll_") + list, K::ScrollView});
    }
    return e;
}

// Panels that must start disabled, and that the drawing test enables in turn. msg_info is left out
// because it starts enabled and has its own checks; a name added here comes under both tests.
const char* const kPopups[] = {"bound_level", "bound_employ0", "bound_employ1", "bound_task1",
                               "bound_task2", "bound_talent",  "bound_role"};

class MapLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_data = engine::LayoutReader::readFile(kAssets + "/" + kLayout);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m_root
        // without checking it for null.
        ASSERT_FALSE(m_data.empty()) << kLayout << " was not built or does not read";
        const LayoutWidget* root = m_data.uiRoot();
        ASSERT_EQ(root->name, "mapScen");
        // Points into m_data, which the fixture owns, so it is good only as long as m_data is
        // neither replaced nor destroyed.
        m_root = root;
    }

    const LayoutWidget& at(const std::string& path)
    {
        // Returns a reference to the widget inside the tree, not a copy, which lets a test compare
        // addresses.
        const LayoutWidget* widget = childAt(*m_root, path);
        // Records the failure and goes on, because gtest's ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_NE(widget, nullptr) << path;
        // Stands in for a missing widget, so that the caller can still read fields; being static,
        // it outlives the call. After a missing path, further failures may only reflect these
        // default values.
        static const LayoutWidget none;
        return widget ? *widget : none;
    }

    engine::LayoutData m_data;
    const LayoutWidget* m_root = nullptr;
};

TEST_F(MapLayoutTest, EveryWidgetTheMapLooksUpIsThereWithItsKind)
{
    const std::vector<Expected> contract = mapContract();
    // The spelled-out rows and the loops give 194 entries. Dropping the loop over the eight
    // talents would leave 186 and fail here, while losing up to three rows goes unnoticed.
    EXPECT_GT(contract.size(), 190u);  // the table itself stays whole
    for (const Expected& expected : contract) {
        const LayoutWidget* widget = childAt(*m_root, expected.path);
        // Fatal because the next line dereferences the widget: the first missing path ends the
        // test, whereas wrong kinds are gathered over the whole table.
        ASSERT_NE(widget, nullptr) << expected.path;
        EXPECT_EQ(widget->kind, expected.kind) << expected.path;
    }
}

// A look-up from the root finds the first widget of a name: the map's own widgets must come
// before the panels' widgets of the same name.
TEST_F(MapLayoutTest, NamesSharedWithPanelsFindTheMapsOwnWidgetFirst)
{
    // Addresses are compared, since names could not tell the two apart: bound_employ1/bound_title
    // has a num_coin as well.
    EXPECT_EQ(m_root->findByName("num_coin"), &at("bound_top/num_coin"));
    EXPECT_EQ(m_root->findByName("num_diamond"), &at("bound_top/num_diamond"));
    EXPECT_EQ(m_root->findByName("btn_role"), &at("btn_role"));
    EXPECT_EQ(m_root->findByName("sign1"), &at("bound_top/sign/sign1"));
    // The panel has a child that is also called bound_role, so the search must reach the parent
    // before its child.
    EXPECT_EQ(m_root->findByName("bound_role"), &at("bound_role"));
}

// The shade and the pop-ups swallow the touches meant for the map below them, and start as the
// map expects: pop-ups disabled (the city info slides, so it stays enabled), signs hidden.
TEST_F(MapLayoutTest, ShadeAndPopupsSwallowTouchesAndStartHidden)
{
    EXPECT_TRUE(at("panel_back").touchEnabled);
    EXPECT_TRUE(at("map").touchEnabled);
    EXPECT_EQ(at("map").scroll.direction, engine::ScrollDirection::Both);
    for (const char* popup : kPopups) {
        EXPECT_TRUE(at(popup).touchEnabled) << popup;
        EXPECT_FALSE(at(popup).enabled) << popup;
        // Above the shade, so that panel_back does not cover an open pop-up.
        EXPECT_GT(at(popup).zOrder, at("panel_back").zOrder) << popup;
        EXPECT_EQ(at(popup).anchor, engine::Vec2(0.5f, 0.5f)) << popup << " scales about its middle";
    }
    EXPECT_TRUE(at("msg_info").touchEnabled);
    EXPECT_TRUE(at("msg_info").enabled);
    for (const char* menu : {"btn_role", "btn_task", "btn_talent", "btn_employ"}) {
        EXPECT_FALSE(at(std::string(menu) + "/sign2").visible) << menu;
        EXPECT_TRUE(at(menu).touchEnabled) << menu;
    }
    EXPECT_FALSE(at("bound_task1/god_1/img_god1").visible);
    EXPECT_FALSE(at("bound_task1/god_2/img_god2").visible);
    EXPECT_FALSE(at("bound_task1/god_3/img_god").visible);
    // Of the four god pictures, only that of god_0 starts visible.
    EXPECT_TRUE(at("bound_task1/god_0/img_god").visible);
    // The comparison is exact, and the leading space belongs to the text.
    EXPECT_EQ(at("bound_employ1/panel_message/fnt_msg").text, " You've recruited all units for now!");
    EXPECT_EQ(at("bound_top/btn_month/fnt_speed").text, "X1");
}

// The whole screen from the shipped tree, each pop-up in turn: every picture and font is found
// and the pop-up covers the middle of the screen.
TEST_F(MapLayoutTest, TheScreenAndEachPopupDrawWithEveryPictureFound)
{
    auto* files = engine::FileUtils::getInstance();
    // A copy, taken before the next line replaces the list, so that the last line of the test can
    // restore it.
    const std::vector<std::string> savedPaths = files->getSearchPaths();
    files->setSearchPaths({kAssets + "/"});
    engine::Director::getInstance()->reset();
    {
        // Declared first in the block and therefore destroyed last, after the renderer, the node
        // tree and the log capture. The block closes before the director is reset and the caches
        // are emptied.
        engine::ScopedPool pool;
        // Begins before the scene is loaded, so messages from loading are checked along with those
        // from drawing.
        engine::LogCapture capture;
        engine::RefPtr<engine::Node> root = engine::ui::SceneReader::createNodeWithSceneFile(kLayout);
        ASSERT_TRUE(root);
        engine::ui::Widget* screen = engine::ui::SceneReader::getUiLayer(root.get())->getRootWidget();
        std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::create(960, 720);
        ASSERT_TRUE(renderer);
        // The design size equals the picture size, so one layout unit is one pixel and (480, 360)
        // is the middle of the screen.
        renderer->setDesignSize(engine::Size(960, 720));
        // Draws the whole tree, not just one panel, keeps the picture under the given name, checks
        // the log so far and returns the centre pixel.
        auto drawCentre = [&](const std::string& shot) {
            renderer->beginFrame(engine::Color4F{0.0f, 0.0f, 0.0f, 1.0f});
            root->visit(*renderer, engine::AffineTransform{}, true);
            renderer->endFrame();
            keepScreenshot(*renderer, "map-" + shot);
            expectNothingMissing(capture, "map-" + shot);
            return renderer->readPixel(480, 360);
        };
        // The baseline for the loop below: with the pop-ups still disabled the centre keeps the
        // clear colour, so any other colour there later comes from the pop-up just enabled.
        EXPECT_EQ(drawCentre("screen"), (engine::Color4B{0, 0, 0, 255})) << "the map's middle shows the map only";
        for (const char* popup : kPopups) {
            engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(screen, popup);
            ASSERT_NE(panel, nullptr) << popup;
            panel->setEnabled(true);
            EXPECT_NE(drawCentre(popup), (engine::Color4B{0, 0, 0, 255})) << popup;
            // Disabled again so that the next pop-up is drawn alone; otherwise this one could
            // colour the centre for it.
            panel->setEnabled(false);
        }
        EXPECT_FALSE(capture.contains("font")) << capture.text();
    }
    // The director and both caches outlive the test, so they are emptied to keep this screen's
    // pictures from reaching later tests.
    engine::Director::getInstance()->reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    files->setSearchPaths(savedPaths);
}

} // namespace
