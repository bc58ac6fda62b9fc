/*
 * Builds the child pictures of slot and list buttons and plays the smoke animation. Each child
 * gets a fixed tag, by which other classes fetch it later with getChildByTag, so a tag and the
 * type of its child must change together. Slot pictures are all made at once and hidden; drawing a
 * hero then only loads textures and switches visibility. The z orders stack them: portrait and
 * plate at 0, value at 1, smoke at 2.
 */
#include "Classes/formation/BoardPieces.h"

#include "engine/2d/AnimationCache.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

namespace {

constexpr const char* kDigits = "publish/font/num1.png";
constexpr const char* kPlate = "preScene/bound_values.png";
constexpr const char* kSmokeFrame = "ss01.png";
const engine::Vec2 kBelowCentre(0.0f, -30.0f);

} // namespace

engine::Vec2 BoardPieces::centreOf(const engine::ui::Widget* widget)
{
    // Children are placed from the button's lower left corner, so a 90 by 80 button has its centre
    // at (45, 40).
    return engine::Vec2(widget->getContentSize().width / 2.0f, widget->getContentSize().height / 2.0f);
}

engine::ui::TextAtlas* BoardPieces::digits(const std::string& text, float scale)
{
    engine::ui::TextAtlas* label = engine::ui::TextAtlas::create(text, kDigits, 24, 32, '0');
    label->setScale(scale);
    return label;
}

engine::ui::ImageView* BoardPieces::addPicture(engine::ui::Widget* button, const std::string& frame,
                                               const engine::Vec2& offset, int tag)
{
    engine::ui::ImageView* picture = engine::ui::ImageView::create(frame, engine::ui::TextureResType::PLIST);
    picture->setPosition(centreOf(button) + offset);
    button->addChild(picture, 0, tag);
    return picture;
}

engine::ui::ImageView* BoardPieces::addValuePlate(engine::ui::Widget* button)
{
    return addPicture(button, kPlate, kBelowCentre, kPlateTag);
}

engine::ui::TextAtlas* BoardPieces::addValue(engine::ui::Widget* button, const std::string& value)
{
    engine::ui::TextAtlas* label = digits(value, 0.4f);
    // The same offset as the plate's puts the number in the middle of the plate.
    label->setPosition(centreOf(button) + kBelowCentre);
    button->addChild(label, 1, kValueTag);
    return label;
}

void BoardPieces::addSlotPictures(engine::ui::Button* slot, bool enemy)
{
    engine::ui::ImageView* portrait = addPicture(slot, "head/head_100_0.png", engine::Vec2(), kPortraitTag);
    portrait->setName("pic");
    portrait->setVisible(false);
    if (enemy) {
        // Negating the current scale mirrors the face and keeps its size.
        portrait->setScaleX(-portrait->getScaleX());
    }
    addValuePlate(slot)->setVisible(false);
    addValue(slot, "0")->setVisible(false);
    if (!enemy) {
        // Without the frame the slot has no smoke child; a lookup by kSmokeTag then gives null,
        // which puff accepts.
        if (engine::Sprite* smoke = engine::Sprite::createWithSpriteFrameName(kSmokeFrame)) {
            smoke->setOpacity(80);
            smoke->setVisible(false);
            smoke->setPosition(centreOf(slot));
            slot->addChild(smoke, 2, kSmokeTag);
        }
    }
}

void BoardPieces::puff(engine::Sprite* smoke)
{
    engine::Animation* puff = engine::AnimationCache::getInstance()->getAnimation("ss");
    if (!smoke || !puff) {
        return;
    }
    // A puff still running would end with its own hiding call and cut the new one short, so it is
    // stopped first.
    smoke->stopAllActions();
    smoke->setVisible(true);
    smoke->runAction(engine::Sequence::create(engine::Animate::create(puff),
                                              engine::CallFunc::create([smoke] { smoke->setVisible(false); })));
}
