#include "Classes/battle/ArmatureSprite.h"

#include "engine/2d/AnimationCache.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

// onMovementEvent waits for COMPLETE on both attacks but for LOOP_COMPLETE on the idle movements,
// so init() clears the loop flag of the names listed here.
const char* const kOnceMovements[] = {"death", "jump", "attack1", "attack2"};
// Indexed directly by PLAYER_ANIM, so the order must follow the enum: ANIM_RUN = 5 picks "run".
const char* const kMovementNames[] = {"load1", "load2", "load3", "attack1", "attack2", "run", "death", "jump"};
constexpr int kJumpEasing = -1;
constexpr int kIdleKeepChance = 60;

} // namespace

ArmatureSprite* ArmatureSprite::create(const char* name)
{
    return engine::createAutoreleased<ArmatureSprite>(name);
}

ArmatureSprite::ArmatureSprite()
{
    engine::trace("创建一个armture");
}

ArmatureSprite::~ArmatureSprite()
{
    engine::trace("释放一个armture");
}

bool ArmatureSprite::init(const char* name)
{
    if (!Node::init()) {
        return false;
    }
    m_pArmature = engine::Armature::create(name);
    if (!m_pArmature) {
        return false;
    }
    m_pAnimation = m_pArmature->getAnimation();
    // Stepped by this sprite's own update, before the aiming wait is counted (see update()).
    m_pArmature->unscheduleUpdate();
    for (const char* movement : kOnceMovements) {
        // A figure need not have all four movements; a name missing from its data is passed over.
        if (engine::AnimationMovement* data = m_pAnimation->getAnimationData()->getMovement(movement)) {
            data->loop = false;
        }
    }
    m_pShadow = engine::Sprite::create("Animation/shadow.png");
    if (m_pShadow) {
        m_pShadow->setPosition(0, 0);
        addChild(m_pShadow);
    }
    addChild(m_pArmature);
    m_pAnimation->setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType type, const std::string& id) { onMovementEvent(type, id); });
    m_pYanSprite = engine::Sprite::createWithSpriteFrameName("y001.png");
    if (m_pYanSprite) {
        m_pYanSprite->setPosition(-50, 0);
        addChild(m_pYanSprite);
    }
    // May be null, in which case playYan() shows the puff without moving it.
    m_pYanAction = engine::AnimationCache::getInstance()->getAnimation("yan");
    stopYan();
    scheduleUpdate();
    m_nDelayCount = 0;
    m_nDelayTime = 0;
    setStatus(ANIM_LOAD1);
    return true;
}

// The movement starts again even when the status is unchanged. The aiming and attack statuses
// leave a running smoke puff alone, while idling, running and dying cut it off.
void ArmatureSprite::setStatus(PLAYER_ANIM anim)
{
    m_eAnim = anim;
    switch (anim) {
    case ANIM_LOAD1:
    case ANIM_LOAD2:
    case ANIM_RUN:
    case ANIM_DEATH:
        stopYan();
        playMovement(kMovementNames[anim]);
        break;
    case ANIM_LOAD3:
        // Each return to aiming waits the whole delay again.
        m_nDelayCount = 0;
        playMovement(kMovementNames[anim]);
        break;
    case ANIM_ATTACK1:
    case ANIM_ATTACK2:
        playMovement(kMovementNames[anim]);
        break;
    case ANIM_JUMP:
        playMovement(kMovementNames[anim], kJumpEasing);
        break;
    }
}

void ArmatureSprite::playMovement(const char* movement, int tweenEasing)
{
    m_pAnimation->play(movement, -1, -1, tweenEasing);
}

void ArmatureSprite::onMovementEvent(engine::MovementEventType type, const std::string& movementId)
{
    if (type == engine::MovementEventType::LOOP_COMPLETE && (movementId == "load1" || movementId == "load2")) {
        chooseIdle();
    } else if (type == engine::MovementEventType::COMPLETE && movementId == "attack2") {
        setStatus(ANIM_RUN);
    } else if (type == engine::MovementEventType::COMPLETE && movementId == "attack1") {
        engine::trace("attack1 complete");
        setStatus(ANIM_LOAD3);
    }
}

void ArmatureSprite::chooseIdle()
{
    setStatus(getRandomByNums(kIdleKeepChance) ? ANIM_LOAD1 : ANIM_LOAD2);
}

bool ArmatureSprite::getRandomByNums(int n)
{
    const int v = engine::Random::index(engine::Random::uniform(), 99);
    return v >= n;
}

void ArmatureSprite::update(float dt)
{
    // The wait counts whole frames of "load3". The frame in which "attack1" completes (and the
    // aim starts again from the armature's step) is the shot's last frame, not a waiting one:
    // counting it would fire every steady shot one frame early.
    const bool aimedBeforeStep = m_eAnim == ANIM_LOAD3;
    m_pArmature->update(dt);
    if (aimedBeforeStep && m_eAnim == ANIM_LOAD3) {
        countAimingFrame();
    }
    fadeHitFlash();
    keepShadowUnderFigure();
}

// The death slides the figure backwards and fades it; its shadow goes with it, so the corpse
// lies on its shadow and both fade together.
void ArmatureSprite::keepShadowUnderFigure()
{
    if (!m_pShadow) {
        return;
    }
    m_pShadow->setPositionX(m_pArmature->getPositionX());
    m_pShadow->setOpacity(m_pArmature->getOpacity());
}

void ArmatureSprite::flashHit()
{
    m_nFlashFrames = kHitFlashFrames;
    m_pArmature->setColor(kHitFlashColor);
}

// The lane deals its damage after the units' own steps, so the frame of the hit shows the tint
// and each later step counts one frame of it off.
void ArmatureSprite::fadeHitFlash()
{
    // At zero the first test stops the decrement, so the counter cannot go negative and the colour
    // is reset once per flash.
    if (m_nFlashFrames > 0 && --m_nFlashFrames == 0) {
        m_pArmature->setColor(engine::Color3B{});  // white: the figure as drawn
    }
}

void ArmatureSprite::countAimingFrame()
{
    ++m_nDelayCount;
    // The shot comes on the frame after the delay is used up: with a delay of 2 the counts 1 and 2
    // wait and 3 fires.
    if (m_nDelayCount > m_nDelayTime) {
        setStatus(ANIM_ATTACK1);
        m_nDelayCount = 0;
    }
}

void ArmatureSprite::playYan()
{
    if (!m_pYanSprite) {
        return;
    }
    m_pYanSprite->setVisible(true);
    // A second hit during a puff restarts it; without this the endless animations would pile up on
    // one sprite.
    m_pYanSprite->stopAllActions();
    if (m_pYanAction) {
        m_pYanSprite->runAction(engine::RepeatForever::create(engine::Animate::create(m_pYanAction.get())));
    }
}

void ArmatureSprite::stopYan()
{
    if (!m_pYanSprite) {
        return;
    }
    m_pYanSprite->setVisible(false);
    m_pYanSprite->stopAllActions();
}

void ArmatureSprite::setSacle(float scale)
{
    // Scales the figure alone; the shadow and the smoke are siblings and keep their size.
    m_pArmature->setScale(scale);
}
