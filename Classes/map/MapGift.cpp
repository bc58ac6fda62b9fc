/*
 * Puts an animated menu item on the screen that opens the reward dialog, and shows it only while
 * the host offers a gift. The menu's visibility, set by check(), doubles as the record of that
 * offer, which setTouchEnabled() reads.
 */
#include "Classes/map/MapGift.h"

#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/shell/InterFace.h"
#include "Classes/shell/ScreenFit.h"
#include "Classes/shell/VideoDialog.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Widget.h"

MapGift::MapGift(engine::ui::Widget* screen, engine::Node* scene)
{
    // The callback holds `this`, so this object must live as long as the item can be tapped. The
    // dialog is made further down and may fail, hence the test at the tap.
    engine::MenuItem* item = engine::MenuItem::create([this](engine::Ref*) {
        if (m_pDialog) {
            m_pDialog->showDialog();
        }
    });
    item->setName(CodeWidgetNames::kGiftButton);
    item->setContentSize(engine::Size(150, 150));
    if (engine::Armature* gift = engine::Armature::create("Animation_activity")) {
        gift->setPosition(50, 50);
        gift->getAnimation()->play("activity");
        item->addChild(gift);
    }
    m_pMenu = engine::Menu::create({item});
    m_pMenu->setName(CodeWidgetNames::kGiftMenu);
    m_pMenu->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Measured from the top: in a scene 800 high it stands at y 650.
    m_pMenu->setPosition(130, ScreenFit::sceneHeight() - 150.0f);
    screen->addChild(m_pMenu);
    m_pDialog = VideoDialog::create();
    if (m_pDialog) {
        scene->addChild(m_pDialog, 5);
        m_pDialog->hideDialog();
    }
}

void MapGift::check()
{
    const bool offered = InterFace::shareInterFace()->isShowGift();
    m_pMenu->setEnabled(offered);
    m_pMenu->setVisible(offered);
}

void MapGift::setTouchEnabled(bool enabled)
{
    // Enabling a hidden menu has no effect: true with no gift offered still gives false.
    m_pMenu->setEnabled(enabled && m_pMenu->isVisible());
}
