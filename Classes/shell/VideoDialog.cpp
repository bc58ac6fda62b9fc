/*
 * Builds a modal dialog from a dark shade, a picture and two buttons, then keeps it for repeated
 * use. init makes all the parts and fails if a picture or button cannot be made; afterwards
 * showDialog and hideDialog switch the visibility and the receive button together. The buttons
 * come back through menuReceiveCall, which passes the request to InterFace, and menuCloseCall,
 * which hides the dialog.
 */
#include "Classes/shell/ScreenFit.h"
#include "Classes/shell/VideoDialog.h"

#include "Classes/shell/InterFace.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/TouchShade.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItemImage.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kDialogPicture = "new/receive_dialog.png";

} // namespace

VideoDialog* VideoDialog::create()
{
    return engine::createAutoreleased<VideoDialog>();
}

bool VideoDialog::init()
{
    return engine::Node::init() && initDialogUI();
}

bool VideoDialog::initDialogUI()
{
    const GameConst* state = GameConst::shareConst();
    // The dialog lies in the map, which keeps its 960 x 720 layout on a wide screen.
    const float halfHeight = ScreenFit::sceneHeight() / 2.0f;
    // Added before the picture, so it is drawn beneath it; an alpha of 200 out of 255 leaves the
    // map faintly visible.
    TouchShade* shade = TouchShade::create(engine::Color4B{0, 0, 0, 200});
    shade->setContentSize(engine::Size(static_cast<float>(state->m_nDesignWidth), ScreenFit::sceneHeight()));
    addChild(shade);
    // The menu has preloaded the pictures; the cache loads one only when it has not.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(kDialogPicture);
    m_pCloseItem = engine::MenuItemImage::create("new/btn_close.png", "new/btn_close.png",
                                                 [this](engine::Ref* sender) { menuCloseCall(sender); });
    m_pReceiveItem = engine::MenuItemImage::create("new/btn_receive.png", "new/btn_receive_down.png",
                                                   [this](engine::Ref* sender) { menuReceiveCall(sender); });
    if (!texture || !m_pCloseItem || !m_pReceiveItem) {
        engine::log("VideoDialog: the reward dialog needs %s and the pictures of its buttons under new/", kDialogPicture);
        return false;
    }
    engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    picture->setPosition(480, halfHeight);
    addChild(picture);
    // With a scene 720 high, halfHeight is 360, which puts the close button at y = -10 and the
    // receive button at -310 within their menu.
    m_pCloseItem->setPosition(190, -halfHeight + 350);
    m_pReceiveItem->setPosition(20, -halfHeight + 50);
    picture->addChild(engine::Menu::create({m_pCloseItem, m_pReceiveItem}));
    return true;
}

void VideoDialog::showDialog()
{
    setVisible(true);
    // Undoes the disabling in hideDialog; without it the button would be dead from the second
    // opening on.
    m_pReceiveItem->setEnabled(true);
}

void VideoDialog::hideDialog()
{
    setVisible(false);
    m_pReceiveItem->setEnabled(false);
}

void VideoDialog::menuReceiveCall(engine::Ref*)
{
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
    // This only sends the request: the dialog is not hidden and the button stays enabled.
    InterFace::shareInterFace()->showVideoReward();
}

void VideoDialog::menuCloseCall(engine::Ref*)
{
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kCloseBtn);
    hideDialog();
}
