// The board's and the battle's layouts hold every widget their scenes look up, under the parent
// the scenes search, of the kind they use it as, in the state the scenes expect at creation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Director.h"
#include "engine/2d/Node.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/UiLayer.h"

namespace {

using engine::ui::Widget;

// Each value stands for one engine class, as matched in isKind: Digits is a TextAtlas and Words is
// a TextBMFont.
enum class Kind { Layout, ScrollView, Button, ImageView, Digits, Words };

// The test is a dynamic_cast, so a widget of a class derived from the asked one passes too, and a
// null widget gives false.
bool isKind(Widget* widget, Kind kind)
{
    // There is no default branch, so a compiler that warns about unhandled enum values can point
    // at a Kind added without a case here.
    switch (kind) {
    case Kind::Layout:
        return dynamic_cast<engine::ui::Layout*>(widget) != nullptr;
    case Kind::ScrollView:
        return dynamic_cast<engine::ui::ScrollView*>(widget) != nullptr;
    case Kind::Button:
        return dynamic_cast<engine::ui::Button*>(widget) != nullptr;
    case Kind::ImageView:
        return dynamic_cast<engine::ui::ImageView*>(widget) != nullptr;
    case Kind::Digits:
        return dynamic_cast<engine::ui::TextAtlas*>(widget) != nullptr;
    case Kind::Words:
        return dynamic_cast<engine::ui::TextBMFont*>(widget) != nullptr;
    }
    // Reached only by a value outside the enumerators; such a value matches no widget.
    return false;
}

// One expected lookup: where the widget must sit and which class it must be castable to.
struct Looked {
    std::string path;  // names from the root widget, one level at a time
    Kind kind;
};

// "heroLine%d/value" for 1..5 and the like.
std::vector<Looked> numbered(const char* pattern, int first, int last, Kind kind)
{
    // Both ends are included, so "bule_panel/blue%d" with 0 and 4 gives five entries, blue0 to
    // blue4. A first above last gives an empty list. The pattern must hold exactly one %d, since i
    // is the only argument passed to it.
    std::vector<Looked> out;
    for (int i = first; i <= last; ++i) {
        // snprintf cuts a longer path short instead of overrunning the buffer, and a cut path
        // would then fail its lookup. The longest one built here, "panel_slate/enemyLine1/value",
        // has 28 characters.
        char path[96];
        std::snprintf(path, sizeof path, pattern, i);
        // The characters are copied into the entry's std::string, so the buffer can be filled
        // again on the next pass.
        out.push_back({path, kind});
    }
    return out;
}

// Puts the lists one after another in the order given, which lets a table mix literal entries with
// the output of numbered().
std::vector<Looked> joined(std::vector<std::vector<Looked>> parts)
{
    std::vector<Looked> out;
    for (auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// 45 entries: 17 single ones, four numbered groups of five, and eight for the scroll views and
// their selectors. Spellings such as "life_vlues" and "sign_denfense" are lookup keys and must
// match the names in the layout letter for letter.
const std::vector<Looked>& boardWidgets()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<Looked> widgets = joined({
        {{"panel_slate", Kind::Layout}, {"btn_start", Kind::Button}, {"btn_sort_memory", Kind::Button},
         {"btn_sort_memory/memory_fnt", Kind::ImageView}, {"btn_sort_auto", Kind::Button},
         {"btn_sort_auto/auto_fnt", Kind::ImageView}, {"btn_back", Kind::Button}, {"package", Kind::ImageView},
         {"panel_slate/hero_group", Kind::Layout}, {"panel_slate/enemy_group", Kind::Layout},
         {"package/hero_panel", Kind::Layout}, {"package/btn_pop", Kind::Button},
         {"package/attack_values", Kind::Digits}, {"package/AtlasLabel_27", Kind::Digits},
         {"package/life_vlues", Kind::Digits}, {"package/sign_attack", Kind::ImageView},
         {"package/sign_denfense", Kind::ImageView}},
        numbered("panel_slate/heroLine%d", 1, 5, Kind::ImageView),
        numbered("panel_slate/heroLine%d/value", 1, 5, Kind::Digits),
        numbered("panel_slate/enemyLine%d", 1, 5, Kind::ImageView),
        numbered("panel_slate/enemyLine%d/value", 1, 5, Kind::Digits),
        {{"package/scroll_all", Kind::ScrollView}, {"package/scroll_normal", Kind::ScrollView},
         {"package/scroll_pierce", Kind::ScrollView}, {"package/scroll_magic", Kind::ScrollView},
         {"package/pop_select_all", Kind::Button}, {"package/pop_select_normal", Kind::Button},
         {"package/pop_select_pierce", Kind::Button}, {"package/pop_select_magic", Kind::Button}},
    });
    return widgets;
}

// 27 entries: nine single ones, ten numbered ones, and four children that both result panels must
// have under the same names.
const std::vector<Looked>& battleWidgets()
{
    static const std::vector<Looked> widgets = joined({
        {{"panel", Kind::Layout}, {"panel/vectory_bound", Kind::ImageView}, {"panel/light", Kind::ImageView},
         {"panel_back", Kind::Layout}, {"panel/fail_bound", Kind::ImageView},
         {"panel/vectory_bound/num_coin", Kind::Digits}, {"panel/vectory_bound/num_diamond", Kind::Digits},
         {"panel/fail_bound/msg1", Kind::ImageView}, {"panel/fail_bound/fnt_fail", Kind::Words}},
        numbered("bule_panel/blue%d", 0, 4, Kind::ImageView),
        numbered("red_panel/red%d", 0, 4, Kind::ImageView),
    });
    // Runs once, after widgets above has been filled. The lambda needs no capture because widgets
    // is a static local.
    static const std::vector<Looked> withBothPanels = [] {
        std::vector<Looked> out = widgets;
        // The prefixes end in a slash so that a child's name can be appended directly:
        // "panel/fail_bound/" and "btn_ok" give "panel/fail_bound/btn_ok".
        for (const char* panel : {"panel/vectory_bound/", "panel/fail_bound/"}) {
            for (const auto& [child, kind] : std::vector<std::pair<const char*, Kind>>{
                     {"hero_win", Kind::Digits}, {"enemy_win", Kind::Digits}, {"anim", Kind::Layout},
                     {"btn_ok", Kind::Button}}) {
                out.push_back({std::string(panel) + child, kind});
            }
        }
        return out;
    }();
    return withBothPanels;
}

// What a scene expects of a widget when it has just been built.
struct StartState {
    std::string path;
    // The three flags are independent and are compared one by one: panel_back, for example, starts
    // hidden yet enabled and touchable.
    bool visible;
    bool enabled;
    bool touchable;
};

// Points the process-wide file lookup at the shipped assets for one test and puts it back
// afterwards. The layout under test lives in m_tree, so the widget pointers a test holds are good
// only while that tree is.
class BattleLayouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be read before the next line replaces the paths, or TearDown would have nothing to
        // restore.
        m_savedSearchPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(ZORVANEL_ASSET_DIR) + "/"});
        engine::Director::getInstance()->reset();
    }
    void TearDown() override
    {
        // The tree is dropped first and the pool drained after the director's reset, so objects
        // that either step leaves in the pool are released within this test and not during a later
        // one.
        m_tree.reset();
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::current().drain();
        engine::FileUtils::getInstance()->setSearchPaths(m_savedSearchPaths);
    }

    // The root widget "root" of the layout, built as the scenes build it.
    Widget* load(const std::string& layout)
    {
        // Replaces the tree of an earlier load, so widgets taken from that one must not be used
        // any more.
        m_tree = engine::ui::SceneReader::createNodeWithSceneFile(layout);
        if (!m_tree) {
            return nullptr;
        }
        engine::ui::UiLayer* ui = engine::ui::SceneReader::getUiLayer(m_tree.get());
        Widget* root = ui ? ui->getRootWidget() : nullptr;
        // A root with another name counts as a failed load. Callers need just one null check for a
        // missing file, a missing UI layer and a wrong root.
        return root && root->getName() == "root" ? root : nullptr;
    }

    // A missing widget ends this helper at once, because ASSERT_NE returns from the function it
    // stands in; a widget of the wrong kind is only recorded and the rest are still checked. The
    // path goes into each message, since the failing line is the same for all entries.
    static void expectWidgets(Widget* root, const std::vector<Looked>& looked)
    {
        for (const Looked& l : looked) {
            Widget* widget = engine::ui::Helper::seekWidgetByPath(root, l.path);
            ASSERT_NE(widget, nullptr) << l.path;
            EXPECT_TRUE(isKind(widget, l.kind)) << l.path << " is of another kind";
        }
    }

    // Stops at the first widget that is missing, but reports every flag that differs on those it
    // finds.
    static void expectStates(Widget* root, const std::vector<StartState>& states)
    {
        for (const StartState& s : states) {
            Widget* widget = engine::ui::Helper::seekWidgetByPath(root, s.path);
            ASSERT_NE(widget, nullptr) << s.path;
            EXPECT_EQ(widget->isVisible(), s.visible) << s.path;
            EXPECT_EQ(widget->isEnabled(), s.enabled) << s.path;
            EXPECT_EQ(widget->isTouchEnabled(), s.touchable) << s.path;
        }
    }

    engine::RefPtr<engine::Node> m_tree;

private:
    std::vector<std::string> m_savedSearchPaths;
};

} // namespace

TEST_F(BattleLayouts, TheBoardHoldsEveryWidgetItsSceneLooksUp)
{
    Widget* root = load("publish/BattleScene.json");
    ASSERT_NE(root, nullptr);
    expectWidgets(root, boardWidgets());
}

// Lane sums count a slot's place among its panel's children; everything else uses its tag.
TEST_F(BattleLayouts, EachSideListsItsTwentySlotsInTagOrder)
{
    Widget* root = load("publish/BattleScene.json");
    ASSERT_NE(root, nullptr);
    const struct {
        // Each side gives its panel, the tag of its first slot and whether its slots react to
        // touch. Hero slots carry tags 15 to 34 and enemy slots 47 to 66.
        const char* panel;
        int firstTag;
        bool touchable;
    } sides[] = {{"panel_slate/hero_group", 15, true}, {"panel_slate/enemy_group", 47, false}};
    for (const auto& side : sides) {
        Widget* group = engine::ui::Helper::seekWidgetByPath(root, side.panel);
        ASSERT_NE(group, nullptr) << side.panel;
        const auto& slots = group->getChildren();
        // Fatal, because the loop below would pass over an empty panel without checking anything.
        ASSERT_EQ(slots.size(), 20u) << side.panel;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            auto* slot = dynamic_cast<engine::ui::Button*>(slots[i]);
            ASSERT_NE(slot, nullptr) << side.panel << " child " << i;
            // Ties child order to tag order: child 3 of enemy_group must have tag 50. Swapping two
            // slots in the layout keeps the count at 20 but fails here.
            EXPECT_EQ(slot->getTag(), side.firstTag + static_cast<int>(i)) << side.panel << " child " << i;
            EXPECT_EQ(slot->isTouchEnabled(), side.touchable) << side.panel << " child " << i;
        }
    }
}

TEST_F(BattleLayouts, TheBattleHoldsEveryWidgetItsSceneLooksUp)
{
    Widget* root = load("publish/BattleWarScene.json");
    ASSERT_NE(root, nullptr);
    expectWidgets(root, battleWidgets());
}

// Shades and pop-up panels take the touches that land on them, so nothing under them reacts.
TEST_F(BattleLayouts, PanelsStartAsTheirScenesExpect)
{
    Widget* board = load("publish/BattleScene.json");
    ASSERT_NE(board, nullptr);
    expectStates(board, {{"package", true, true, true},
                         {"package/scroll_all", true, true, true},
                         {"package/scroll_normal", true, false, true},
                         {"package/btn_pop", true, true, true},
                         {"btn_start", true, true, true}});

    // The board's tree is released by this second load, which is why the board's states are
    // checked before it.
    Widget* battle = load("publish/BattleWarScene.json");
    ASSERT_NE(battle, nullptr);
    // The two result panels start both hidden and disabled, though their touch flag is already on;
    // the other entries are hidden but enabled.
    std::vector<StartState> hidden = {{"panel/vectory_bound", false, false, true},
                                      {"panel/fail_bound", false, false, true},
                                      {"panel_back", false, true, true},
                                      {"panel/light", false, true, false},
                                      {"panel/fail_bound/msg1", false, true, false}};
    // Adds the five blue and five red images, which brings the list to 15 entries.
    for (int i = 0; i < 5; ++i) {
        hidden.push_back({"bule_panel/blue" + std::to_string(i), false, true, false});
        hidden.push_back({"red_panel/red" + std::to_string(i), false, true, false});
    }
    expectStates(battle, hidden);
}
