/*
 * Builds a card from two picture faces and flips between them to show one message out of a fixed
 * table. Creation loads the faces, frame and text with the level-up wording in place; initType
 * then swaps the text, its place and the badge, and openCard or closeCard runs the turn. Frame and
 * text are children of the front face, and the badge of the frame, so they appear and turn with
 * that face.
 */
#include "Classes/shell/CardMessage.h"

#include <algorithm>
#include <cstdio>

#include "Classes/shell/DamagedInstall.h"
#include "Classes/state/GameConst.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Log.h"
#include "engine/text/LabelBMFont.h"

namespace {

constexpr const char* kFramePicture = "UI/dialog/bound2.png";
constexpr const char* kFont = "publish/font/font3_en.fnt";
constexpr const char* kBadge = "public/badge0.png";
constexpr float kTextScale = 0.5f;
constexpr float kBadgeScale = 0.6f;
constexpr const char* kLevelUpText = "    Through battle \n   experiences , all  \n heroes' ATK improved.";

struct MessageKind {
    const char* text;
    engine::Vec2 textPosition;
};

// Indexed directly by MSG_TYPE, so the rows must stay in the enum's order and a new kind needs its
// row at the same index.
const MessageKind kKinds[] = {
    {"Not enough coins", {120, 45}},
    {"Not enough diamond", {120, 45}},
    {kLevelUpText, {105, 65}},
    {"You get a hero", {120, 45}},
    {"Earned %d coins \n within  6 months", {115, 55}},
    {" The hero must be\n\n in the formation", {105, 55}},
    {"Get 100 coins、2 gems.", {120, 45}},
    {"  Progress cannot \n  be saved: disk full \n or folder read-only", {105, 65}},
};
constexpr int kKindCount = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);

std::string textOf(int kind)
{
    // Only the tax row holds a %d to fill in; the other texts are returned as they are and never
    // pass through a format call.
    if (kind != MSG_TAX) {
        return kKinds[kind].text;
    }
    char text[96];
    std::snprintf(text, sizeof text, kKinds[kind].text, GameConst::getCityOccupyTaxCnt());
    return text;
}

std::string portraitOfNewestHero()
{
    // The picture follows the unlocked hero's id: id 7 gives "head/head_7_0.png".
    char name[64];
    std::snprintf(name, sizeof name, "head/head_%d_0.png", GameConst::shareConst()->m_nUnlockHeroId);
    return name;
}

} // namespace

CardMessage* CardMessage::create(const std::string& frontPicture, const std::string& backPicture, float flipTime)
{
    return engine::createAutoreleased<CardMessage>(frontPicture, backPicture, flipTime);
}

bool CardMessage::init(const std::string& frontPicture, const std::string& backPicture, float flipTime)
{
    if (!engine::Sprite::init()) {
        return false;
    }
    m_fFlipTime = flipTime;
    m_pFront = engine::Sprite::create(frontPicture);
    m_pBack = engine::Sprite::create(backPicture);
    m_pFrame = engine::Sprite::create(kFramePicture);
    m_pText = engine::LabelBMFont::create(kLevelUpText, kFont);
    if (!m_pFront || !m_pBack || !m_pFrame || !m_pText) {
        engine::log("CardMessage: the card needs the pictures %s, %s, %s and the font %s", frontPicture.c_str(),
                    backPicture.c_str(), kFramePicture, kFont);
        // Names the first missing piece in the order front, back, frame, font, so with both the
        // back and the font gone the back is reported.
        DamagedInstall::stop(!m_pFront ? frontPicture : !m_pBack ? backPicture : !m_pFrame ? kFramePicture : kFont);
        return false;
    }
    // The card rests on its back; the front stays hidden until the Show step of a flip.
    m_pFront->setVisible(false);
    addChild(m_pFront, 0, kFrontTag);
    addChild(m_pBack, 0, kBackTag);
    m_pFrame->setPosition(80, m_pFront->getContentSize().height * 0.5f);
    m_pFront->addChild(m_pFrame);
    m_pText->setAnchorPoint(engine::Vec2(0, 1));
    m_pText->setPosition(kKinds[MSG_LEVEL_UP].textPosition);
    m_pText->setScale(kTextScale);
    m_pFront->addChild(m_pText);
    putBadge(kBadge, kBadgeScale);
    return true;
}

void CardMessage::initType(int kind)
{
    // The kind indexes the table below, so both ends are checked: with eight rows, -1 and 8 leave
    // the card as it was.
    if (kind < 0 || kind >= kKindCount) {
        return;
    }
    m_pText->setString(textOf(kind));
    m_pText->setScale(kTextScale);
    // Must follow setString, because the place depends on the height of the new text.
    m_pText->setPosition(textPlaceInsideTheFace(kKinds[kind].textPosition));
    if (kind == MSG_LEVEL_UP) {
        return;  // the level-up message keeps whatever the frame shows
    }
    if (kind == MSG_GET_HERO) {
        putBadge(portraitOfNewestHero(), 1.0f);
    } else {
        putBadge(kBadge, kBadgeScale);
    }
}

engine::Vec2 CardMessage::textPlaceInsideTheFace(const engine::Vec2& place) const
{
    // The text hangs down from its place; a message with a blank line (the missing-lane one) is
    // taller than the room under its place, and a player must still read its last line.
    const float height = m_pText->getContentSize().height * kTextScale;
    // The anchor is the text's top left corner, so a y below the scaled height would push the last
    // line under 0. A label 140 high scales to 70, and a place at y 45 is raised to 70.
    return {place.x, std::max(place.y, height)};
}

void CardMessage::putBadge(const std::string& frameName, float scale)
{
    // The old badge leaves the frame before the new one is looked up, so an unknown frame name
    // leaves the frame empty and getBadge null.
    m_pFrame->removeAllChildren();
    m_pBadge = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!m_pBadge) {
        engine::log("CardMessage: the sprite frame %s is not in the sprite-frame cache", frameName.c_str());
        return;
    }
    const engine::Size frame = m_pFrame->getContentSize();
    m_pBadge->setPosition(frame.width / 2, frame.height / 2);
    m_pBadge->setScale(scale);
    m_pFrame->addChild(m_pBadge);
}

void CardMessage::openCard()
{
    flip(m_pBack, m_pFront);
}

void CardMessage::closeCard()
{
    flip(m_pFront, m_pBack);
}

void CardMessage::flip(engine::Sprite* from, engine::Sprite* to)
{
    const float half = m_fFlipTime / 2;
    // Both faces start together and share the flip time. With 0.5 seconds, this one turns from 0
    // to 90 degrees in 0.25, hides while edge-on and idles for the rest; the other waits 0.25,
    // shows at 270 and turns on to 360.
    from->runAction(engine::Sequence::create(engine::OrbitCamera::create(half, 1, 0, 0, 90, 90, 0),
                                             engine::Hide::create(), engine::DelayTime::create(half)));
    to->runAction(engine::Sequence::create(engine::DelayTime::create(half), engine::Show::create(),
                                           engine::OrbitCamera::create(half, 1, 0, 270, 90, 90, 0)));
}
