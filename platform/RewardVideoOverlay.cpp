/*
 * Builds and drives the screen shown while a reward video runs. The init method lays out a shade,
 * the chest in its light, the bar and a caption around one centre, and gives up when a required
 * picture is missing. Afterwards the owner only feeds progress into the bar, while touches and the
 * back key end here.
 */
#include "RewardVideoOverlay.h"

#include <algorithm>

#include "engine/2d/Director.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/text/LabelBMFont.h"
#include "engine/ui/LoadingBar.h"

namespace {

constexpr const char* kChestPicture = "host/video_chest.png";
constexpr const char* kLightPicture = "UI/light.png";
constexpr const char* kBarBackPicture = "host/video_bar_back.png";
constexpr const char* kBarPicture = "host/video_bar.png";
constexpr const char* kFont = "publish/font/font3_en.fnt";

} // namespace

RewardVideoOverlay* RewardVideoOverlay::create()
{
    return engine::createAutoreleased<RewardVideoOverlay>();
}

bool RewardVideoOverlay::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setName(kName);
    const engine::Size screen = engine::Director::getInstance()->getDesignSize();
    addChild(engine::LayerColor::create(engine::Color4B{10, 8, 20, 225}));
    const float centreX = screen.width / 2;
    // The group sits 40 units above the middle; on a 960 x 720 screen the chest is at y 400, the
    // caption at 260 and the bar at 210.
    const float centreY = screen.height / 2 + 40;
    if (!addChest(centreX, centreY) || !addBar(centreX, centreY - 190)) {
        engine::log("host: the reward video's pictures are missing from the assets (%s, %s, %s)", kChestPicture,
                    kBarBackPicture, kBarPicture);
        return false;
    }
    // The caption is optional: without its font the overlay still opens, unlike with the chest,
    // light or bar pictures.
    if (auto* text = engine::LabelBMFont::create("A messenger brings your reward...", kFont, engine::TextHAlignment::Center)) {
        text->setPosition(centreX, centreY - 140);
        text->setScale(0.7f);
        addChild(text);
    }
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

bool RewardVideoOverlay::addChest(float centreX, float centreY)
{
    engine::Sprite* light = engine::Sprite::create(kLightPicture);
    engine::Sprite* chest = engine::Sprite::create(kChestPicture);
    // Both pictures are checked before either is added, so a failure here leaves no half-built
    // chest on the layer.
    if (!light || !chest) {
        return false;
    }
    light->setPosition(centreX, centreY);
    light->setOpacity(170);
    // A full turn every 4 seconds ends at the angle it began with, so the repeat shows no jump.
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.0f, 360.0f)));
    addChild(light);
    chest->setPosition(centreX, centreY);
    // The messenger sets the chest down again and again: a hop with a small squash on landing.
    chest->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseSineInOut::create(engine::MoveBy::create(0.3f, engine::Vec2(0, 24))),
        engine::EaseSineInOut::create(engine::MoveBy::create(0.3f, engine::Vec2(0, -24))),
        engine::ScaleTo::create(0.08f, 1.08f, 0.92f), engine::ScaleTo::create(0.12f, 1.0f, 1.0f))));
    addChild(chest);
    return true;
}

bool RewardVideoOverlay::addBar(float centreX, float y)
{
    engine::Sprite* back = engine::Sprite::create(kBarBackPicture);
    m_pBar = engine::ui::LoadingBar::create(kBarPicture, engine::ui::TextureResType::LOCAL, 0);
    if (!back || !m_pBar) {
        return false;
    }
    back->setPosition(centreX, y);
    // The back is added before the bar so that the filling part lies over it.
    addChild(back);
    m_pBar->setPosition(engine::Vec2(centreX, y));
    addChild(m_pBar);
    return true;
}

RewardVideoOverlay* RewardVideoOverlay::showOver(engine::Scene* scene)
{
    // A null scene creates nothing and returns null, so callers must check the result before
    // setting progress.
    RewardVideoOverlay* overlay = scene ? create() : nullptr;
    if (overlay) {
        scene->addChild(overlay, kZOrder);
    }
    return overlay;
}

void RewardVideoOverlay::setProgress(float fraction)
{
    // Needs the bar that a successful init created. The cast drops the fraction, so 0.999 shows 99
    // and only a full 1 shows 100; values outside 0 to 1 are clamped first.
    m_pBar->setPercent(static_cast<int>(std::clamp(fraction, 0.0f, 1.0f) * 100.0f));
}

int RewardVideoOverlay::getBarPercent() const
{
    return m_pBar->getPercent();
}

bool RewardVideoOverlay::onTouchBegan(engine::Touch*, engine::Event*)
{
    // Claiming the touch is what holds it back.
    return true;  // the scene under the video waits for it
}

// The empty override means that the back key does nothing while the overlay has it.
void RewardVideoOverlay::onKeyBackClicked()
{
}
