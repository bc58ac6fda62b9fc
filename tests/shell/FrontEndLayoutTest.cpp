// The shipped menu and camp-selection layouts hold every widget their scenes look up, of the kind
// the scene expects, and their pop-ups take the touches meant for what lies under them.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/SceneReader.h"
#include "engine/ui/TextBMFont.h"
#include "support/GameFixture.h"
#include "layout/LayoutNames.h"

namespace CampUi = layout::SelectCampScene;

namespace {

using engine::ui::Helper;
using engine::ui::Widget;
using Finder = std::function<Widget*(engine::Node*, const std::string&)>;

// Packs a lookup for one widget type into a Finder, so that rows for different types fit in one
// table. The type is fixed where the row is written, and a widget of another kind under the same
// name is not accepted.
template <typename T>
Finder kind()
{
    return [](engine::Node* root, const std::string& name) -> Widget* { return Helper::seekWidgetByName<T>(root, name); };
}

class FrontEndLayoutTest : public GameFixture {};

TEST_F(FrontEndLayoutTest, EveryWidgetTheScenesLookUpIsThereWithItsKind)
{
    boot();
    // Each row names the layout and the parent as well, because names repeat: "bound" is an image
    // in the menu but a panel in the camp selection, and "btn_close" is in both.
    const struct {
        const char* file;
        const char* parent;  // the widget to look below, "" for the whole layout
        const char* name;
        Finder find;
    } widgets[] = {
        {"publish/MenuScene.json", "", "Panel_12", kind<engine::ui::Layout>()},
        {"publish/MenuScene.json", "Panel_12", "bg", kind<engine::ui::ImageView>()},
        {"publish/MenuScene.json", "bg", "logo", kind<engine::ui::ImageView>()},
        {"publish/MenuScene.json", "Panel_12", "btn_play", kind<engine::ui::Button>()},
        {"publish/MenuScene.json", "Panel_12", "btn_about", kind<engine::ui::Button>()},
        {"publish/MenuScene.json", "Panel_12", "btn_exit", kind<engine::ui::Button>()},
        {"publish/MenuScene.json", "Panel_12", "btn_close", kind<engine::ui::Button>()},
        {"publish/MenuScene.json", "", "bound", kind<engine::ui::ImageView>()},
        {"publish/MenuScene.json", "bound", "progress", kind<engine::ui::LoadingBar>()},
        {"publish/SelectCampScene.json", "", "campScene", kind<engine::ui::Layout>()},
        {"publish/SelectCampScene.json", "campScene", "bound", kind<engine::ui::Layout>()},
        {"publish/SelectCampScene.json", "bound", "btn_human", kind<engine::ui::Button>()},
        {"publish/SelectCampScene.json", "bound", "btn_nature", kind<engine::ui::Button>()},
        {"publish/SelectCampScene.json", "bound", "btn_dark", kind<engine::ui::Button>()},
        {"publish/SelectCampScene.json", "campScene", "btn_start", kind<engine::ui::Button>()},
        {"publish/SelectCampScene.json", "campScene", "dialog", kind<engine::ui::Layout>()},
        {"publish/SelectCampScene.json", "dialog", "btn_close", kind<engine::ui::Button>()},
        {"publish/SelectCampScene.json", "dialog", "fnt_msg", kind<engine::ui::TextBMFont>()},
    };
    for (const auto& w : widgets) {
        SCOPED_TRACE(std::string(w.file) + ": " + w.name);
        // A fresh capture for each row keeps the check for an empty log to this row's load and
        // lookups.
        engine::LogCapture log;
        engine::Node* root = engine::ui::SceneReader::createNodeWithSceneFile(w.file);
        ASSERT_NE(root, nullptr) << log.text();
        // Reads the first character of the parent's name: for "" that is the terminating zero, so
        // the search starts at the root.
        engine::Node* below = *w.parent ? Helper::seekWidgetByName(root, w.parent) : root;
        ASSERT_NE(below, nullptr) << log.text();
        EXPECT_NE(w.find(below, w.name), nullptr) << log.text();
        // Checked last, so it also covers anything the lookups above logged, even when they found
        // their widget.
        EXPECT_EQ(log.text(), "") << "every picture and font the layout names ships";
    }
}

TEST_F(FrontEndLayoutTest, TheComingSoonDialogCoversTheScreenAndTakesTouches)
{
    boot();
    engine::Node* root = engine::ui::SceneReader::createNodeWithSceneFile("publish/SelectCampScene.json");
    ASSERT_NE(root, nullptr);
    auto* dialog = Helper::seekWidgetByName<engine::ui::Layout>(root, CampUi::dialog);
    ASSERT_NE(dialog, nullptr);
    // Touch has to be enabled on the panel itself, since the camps lie under its empty areas as
    // well as under its button.
    EXPECT_TRUE(dialog->isTouchEnabled()) << "the pop-up swallows the touches meant for the camps";
    const engine::Rect box = dialog->getBoundingBox();
    // The box has to reach from 0, 0 or below to 960, 720 or beyond, the full design size of a 4:3
    // screen. A larger dialog passes too; a gap at any edge would leave a strip where the camps
    // could still be touched.
    EXPECT_LE(box.getMinX(), 0);
    EXPECT_LE(box.getMinY(), 0);
    EXPECT_GE(box.getMaxX(), 960);
    EXPECT_GE(box.getMaxY(), 720);
}

} // namespace
