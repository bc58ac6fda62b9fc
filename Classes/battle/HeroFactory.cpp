/*
 * Moves and animates one battle unit, rolls its chances and tests its collisions, all from the
 * statistics record given to initHero(). The set-methods record a status, then pass through
 * setActionStatus(), which replaces the node's movement, and setAnimationStatus(), which drives
 * the sprite. Finished movements report back: a knock-back ends in outCallBack() and a new walk, a
 * death in diedCallBack() and the gone flag. update() watches the lane's borders each frame and
 * can cut a walk or knock-back short. Call initHero() before initAnim(), which reads the record.
 */
#include "Classes/battle/HeroFactory.h"

#include <algorithm>

#include "Classes/battle/HurtRatio.h"
#include "Classes/battle/MagicArrow.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

constexpr float kLaneWidth = 960.0f;
// The two borders lie 100 from either end of the lane (960 - 860 = 100), so both sides get the
// same margin.
constexpr float kEnemyBorder = 860.0f;
constexpr float kHeroBorder = 100.0f;
constexpr float kCloseReach = 120.0f;
constexpr float kKnockBackSpeed = 300.0f;
constexpr int kSpriteZOrder = 3;

} // namespace

HeroFactory* HeroFactory::create()
{
    return engine::createAutoreleased<HeroFactory>();
}

HeroFactory::HeroFactory()
{
    engine::trace("创建HeroFactory");
}

HeroFactory::~HeroFactory()
{
    engine::trace("释放掉HeroFactory");
}

bool HeroFactory::init()
{
    if (!Node::init()) {
        return false;
    }
    // With the anchor at the lower left corner, the 50 x 100 box starts at the unit's position;
    // the collision and reach tests all use this box, not the sprite's outline.
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(engine::Size(50, 100));
    scheduleUpdate();
    m_bFinish = false;
    return true;
}

// The record must be set before anything that reads statistics, such as setRun(). m_bFinish is not
// touched here; init() clears it.
HeroDate* HeroFactory::initHero(HeroDate* record)
{
    m_pHeroDate = record;
    m_bDied = false;
    m_bGone = false;
    m_bFace = false;
    m_bInEnemyBorder = false;
    m_bInHeroBorder = false;
    m_nLineId = 0;
    m_bFlag = false;
    return record;
}

std::string HeroFactory::animationName(const char* typeName, int heroId, int quality)
{
    // Lower qualities share the "0" animation. Quality 3 gives suffix "3" for hero 200 but "0" for
    // hero 201, which gets its own suffix from quality 4 on.
    const int ownVariantFrom = heroId <= 200 ? 3 : 4;
    return std::string(typeName) + (quality >= ownVariantFrom ? std::to_string(quality) : "0");
}

void HeroFactory::initAnim()
{
    const std::string name = animationName(m_pHeroDate->getName(), m_pHeroDate->getHeroId(), m_pHeroDate->getQuality());
    engine::trace("  the name  = %s", name.c_str());
    m_pArmatureSprite = ArmatureSprite::create(name.c_str());
    setPosition(50, 50);
    // A missing sprite is allowed: the pointer stays null, and each later use of it in this class
    // checks for that, so the fight goes on.
    if (!m_pArmatureSprite) {
        engine::log("hero animation %s is missing: the unit fights unseen", name.c_str());
        return;
    }
    m_pArmatureSprite->setDelayTime(m_pHeroDate->getAttackFrequency());
    addChild(m_pArmatureSprite, kSpriteZOrder);
}

// Facing right is final until initHero() clears it, so a repeated call cannot mirror the sprite
// back. Call it after initAnim(), since only an existing sprite is flipped.
void HeroFactory::setFace(bool right)
{
    if (m_bFace) {
        return;
    }
    m_bFace = right;
    if (right && m_pArmatureSprite) {
        m_pArmatureSprite->setScaleX(-m_pArmatureSprite->getScaleX());
    }
}

void HeroFactory::setStatus(PLAYER_STATUS status)
{
    m_eStatus = status;
    if (status == STATUS_IDLE) {
        setActionStatus(ACTION_NONE);
        setAnimationStatus(ANIM_LOAD1);
    }
}

void HeroFactory::setRun()
{
    // A dead unit must not walk again.
    if (m_eStatus == STATUS_DIED) {
        return;
    }
    m_eStatus = STATUS_RUN;
    setActionStatus(ACTION_RUN);
    setAnimationStatus(ANIM_RUN);
}

void HeroFactory::setAttack1()
{
    m_eStatus = STATUS_ATTACK1;
    setActionStatus(ACTION_STAND);
    setAnimationStatus(ANIM_LOAD3);
}

// Unlike setAttack1(), this leaves the node's current movement running.
void HeroFactory::setAttack2()
{
    m_eStatus = STATUS_ATTACK2;
    setAnimationStatus(ANIM_ATTACK2);
}

void HeroFactory::setHit()
{
    m_eStatus = STATUS_HIT;
    setActionStatus(ACTION_HIT);
}

void HeroFactory::setDied()
{
    m_eStatus = STATUS_DIED;
    m_bDied = true;
    setAnimationStatus(ANIM_DEATH);
    setActionStatus(ACTION_DIE);
}

void HeroFactory::setActionStatus(PLAYER_ACTION action)
{
    // Stopping first keeps movements from adding up, and also drops a pending knock-back callback,
    // so a unit that dies in mid-flight is not set running by it.
    stopAllActions();
    m_eActionStatus = action;
    switch (action) {
    case ACTION_RUN:
    case ACTION_ADVANCE:
        startWalk();
        break;
    case ACTION_HIT:
        startKnockBack();
        break;
    case ACTION_DIE:
        startDeath();
        break;
    case ACTION_NONE:
    case ACTION_STAND:
        break;
    }
}

void HeroFactory::setAnimationStatus(PLAYER_ANIM anim)
{
    m_eAnimStatus = anim;
    if (m_pArmatureSprite) {
        m_pArmatureSprite->setStatus(anim);
    }
}

void HeroFactory::startWalk()
{
    const int speed = m_pHeroDate->getSpeed();
    if (speed <= 0) {
        return;  // a type that cannot walk holds its ground
    }
    // Integer division drops the fraction: speed 100 gives 9 seconds for the 960 lane, not 9.6,
    // and a speed above 960 gives 0.
    const float seconds = static_cast<float>(960 / speed);
    runAction(engine::MoveBy::create(seconds, engine::Vec2(m_bFace ? kLaneWidth : -kLaneWidth, 0)));
}

int HeroFactory::knockBackDistance() const
{
    int extra = 0;
    if (m_pHeroDate->getFarClose() == 1) {
        extra = engine::Random::index(engine::Random::uniform(), 5) * 15;
    } else if (m_pHeroDate->getFarClose() == 0) {
        extra = engine::Random::scaled(engine::Random::uniform(), 5, 9) * 15;
    }
    return extra + m_pHeroDate->getHurtDistance();
}

void HeroFactory::startKnockBack()
{
    if (m_pArmatureSprite) {
        m_pArmatureSprite->playYan();
    }
    const int distance = knockBackDistance();
    const float x = getPositionX();
    // Room is what is left behind the unit up to its own end of the lane. Facing left at x = 900
    // with distance 75, room is 60, so it moves +60 in 60 / 300 = 0.2 seconds. The lower bound of
    // 0 covers a unit already past the end.
    const int room = m_bFace ? static_cast<int>(x) : static_cast<int>(kLaneWidth - x);
    const int d = std::max(0, std::min(room, distance));
    const float dx = m_bFace ? -static_cast<float>(d) : static_cast<float>(d);
    auto* move = engine::EaseSineInOut::create(engine::MoveBy::create(static_cast<float>(d) / kKnockBackSpeed,
                                                                      engine::Vec2(dx, 0)));
    runAction(engine::Sequence::create(move, engine::CallFunc::create([this] { outCallBack(); })));
}

void HeroFactory::startDeath()
{
    if (!m_pArmatureSprite) {
        // Matches the length of the animated death, 0.5 + 0.5 + 1.0 seconds, so the unit is marked
        // gone after the same time with or without a sprite.
        runAction(engine::Sequence::create(engine::DelayTime::create(2.0f),
                                           engine::CallFunc::create([this] { diedCallBack(); })));
        return;
    }
    // Backwards for both sides: the player's units are mirrored.
    m_pArmatureSprite->getArmature()->runAction(engine::Sequence::create(
        engine::MoveBy::create(0.5f, engine::Vec2(80, 0)), engine::DelayTime::create(0.5f),
        engine::FadeOut::create(1.0f), engine::CallFunc::create([this] { diedCallBack(); })));
}

// The record is changed first, so the returned result already includes this hit; an n of 0 or less
// causes no flash.
bool HeroFactory::hurtLife(int n)
{
    m_pHeroDate->hurtLife(n);
    if (n > 0 && m_pArmatureSprite) {
        m_pArmatureSprite->flashHit();
    }
    return m_pHeroDate->getLife() <= 0;
}

bool HeroFactory::isFar() const
{
    return m_pHeroDate->getFarClose() != 1;
}

bool HeroFactory::isDodge() const
{
    const float r = engine::Random::uniform();
    engine::trace("hero random = %f", static_cast<double>(r));
    return r <= m_pHeroDate->getDodge();
}

bool HeroFactory::isKnocking() const
{
    return engine::Random::uniform() <= m_pHeroDate->getKnocking();
}

float HeroFactory::getHurtRatio(HeroFactory* target) const
{
    return HurtRatio::melee(m_pHeroDate->getTypeAttack(), target->m_pHeroDate->getTypeDefense(), isFar());
}

// Here this unit is the target: its defense type is set against the arrow's type, while
// getHurtRatio() treats this unit as the attacker.
float HeroFactory::getMagicHurtRatio(MagicArrow* arrow) const
{
    return HurtRatio::projectile(arrow->getType(), m_pHeroDate->getTypeDefense());
}

bool HeroFactory::checkCollision(HeroFactory* other) const
{
    return getBoundingBox().intersectsRect(other->getBoundingBox());
}

bool HeroFactory::checkArrowCollision(MagicArrow* arrow) const
{
    return getBoundingBox().intersectsRect(arrow->getBoundingBox());
}

// Grows the box only forwards. A box from 400 to 450 with reach 120 becomes 280 to 450 facing
// left, where the origin must move too, and 400 to 570 facing right.
engine::Rect HeroFactory::widened(engine::Rect box, float reach) const
{
    if (!m_bFace) {
        box.origin.x -= reach;
    }
    box.size.width += reach;
    return box;
}

HeroFactory::Reach HeroFactory::getReach() const
{
    const engine::Rect box = getBoundingBox();
    return {box, widened(box, kCloseReach), widened(box, static_cast<float>(m_pHeroDate->getAttackDistance()))};
}

bool HeroFactory::checkAttackCloseCollision(HeroFactory* other) const
{
    return getReach().close.intersectsRect(other->getBoundingBox());
}

bool HeroFactory::checkAttackFarCollision(HeroFactory* other) const
{
    return getReach().far.intersectsRect(other->getBoundingBox());
}

void HeroFactory::setDelayTime(int frames)
{
    if (m_pArmatureSprite) {
        m_pArmatureSprite->setDelayTime(frames);
    }
}

// A finished unit stays where the knock-back left it instead of walking on.
void HeroFactory::outCallBack()
{
    if (!m_bFinish) {
        setRun();
    }
}

// Only sets the flag; the node is not removed here.
void HeroFactory::diedCallBack()
{
    setGone();
}

void HeroFactory::update(float)
{
    const float x = getPositionX();
    m_bInEnemyBorder = m_bFace ? x > kEnemyBorder : x < kHeroBorder;
    m_bInHeroBorder = m_bFace ? x < kHeroBorder : x > kEnemyBorder;
    // Only the movement stops at the enemy's border; the status stays STATUS_RUN.
    if (m_bInEnemyBorder && m_eStatus == STATUS_RUN) {
        stopAllActions();
    }
    // Ends a knock-back once the unit is inside its own border margin. The stopped sequence never
    // reaches outCallBack(), so the walk has to be restarted here.
    if (m_bInHeroBorder && m_eStatus == STATUS_HIT) {
        stopAllActions();
        setRun();
    }
}
