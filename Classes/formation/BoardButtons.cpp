/*
 * Finds the board's buttons by name under the root, hands their touches to one listener and scales
 * the two sort buttons. press enlarges just the sort button it is given, while release takes no
 * argument and resets both, so its caller need not know which one was held. Each lookup is
 * checked, so a layout without one of the buttons simply goes without it.
 */
#include "Classes/formation/BoardButtons.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "layout/LayoutNames.h"

namespace BoardUi = layout::BattleScene;

using engine::ui::Helper;

namespace {

constexpr float kHeldScale = 1.2f;

} // namespace

BoardButtons::BoardButtons(engine::ui::Widget* root, const Touch& onTouch) : m_pRoot(root)
{
    for (const char* name : {"btn_start", "btn_sort_memory", "btn_sort_auto", "btn_back"}) {
        if (auto* button = Helper::seekWidgetByName<engine::ui::Button>(m_pRoot, name)) {
            button->addTouchEventListener(onTouch);
        }
    }
    // The engine's own pressed action is turned off here, leaving the scale of a held sort button
    // to press and release.
    for (const char* name : {"btn_sort_memory", "btn_sort_auto"}) {
        if (auto* button = Helper::seekWidgetByName<engine::ui::Button>(m_pRoot, name)) {
            button->setPressedActionEnabled(false);
        }
    }
}

void BoardButtons::press(engine::ui::Widget* button)
{
    const std::string& name = button->getName();
    if (name == BoardUi::btn_sort_memory) {
        button->setScale(kHeldScale);
    } else if (name == BoardUi::btn_sort_auto) {
        // This button is mirrored by a negative x scale, so held it is (-1.2, 1.2). One setScale
        // for both axes would turn its picture round.
        button->setScaleX(-kHeldScale);
        button->setScaleY(kHeldScale);
    }
}

void BoardButtons::release()
{
    if (engine::ui::Widget* clear = Helper::findWidgetByName(m_pRoot, "btn_sort_memory")) {
        clear->setScale(1.0f);
        clear->setTouchEnabled(true);
        if (auto* word = Helper::seekWidgetByName<engine::ui::ImageView>(clear, BoardUi::memory_fnt)) {
            word->loadTexture("preScene/lastsort1.png", engine::ui::TextureResType::PLIST);
        }
    }
    if (engine::ui::Widget* automatic = Helper::findWidgetByName(m_pRoot, "btn_sort_auto")) {
        automatic->setScaleX(-1.0f);
        automatic->setScaleY(1.0f);
        // Touch comes back on together with the size, so a sort button that was disabled can be
        // pressed again after release.
        automatic->setTouchEnabled(true);
        if (auto* word = Helper::seekWidgetByName<engine::ui::ImageView>(automatic, BoardUi::auto_fnt)) {
            word->loadTexture("preScene/autosort1.png", engine::ui::TextureResType::PLIST);
        }
    }
}

engine::ui::Widget* BoardButtons::backButton() const
{
    return Helper::findWidgetByName(m_pRoot, "btn_back");
}
