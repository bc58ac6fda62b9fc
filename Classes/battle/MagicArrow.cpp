/*
 * Makes a projectile from a picture, stores the shooter's values in it and flies it with one
 * relative move. Attack and critical chance are rolled when asked for, not at launch.
 */
#include "Classes/battle/MagicArrow.h"

#include "engine/actions/MoveBy.h"
#include "engine/base/Random.h"

namespace {

constexpr float kFlightDistance = 960.0f;
// Speed is distance over time, 960 / 1.92 = 500, so changing one alone alters it.
constexpr float kFlightSeconds = 1.92f;

} // namespace

MagicArrow* MagicArrow::create(const char* file)
{
    return engine::createAutoreleased<MagicArrow>(file);
}

bool MagicArrow::init(const char* file)
{
    if (!Sprite::init(std::string(file))) {
        return false;
    }
    m_bIsGone = false;
    return true;
}

void MagicArrow::setMagicArrow(ENUM_TYPE_ATTACK type, int minAttack, int maxAttack, float knockHurt, float knocking)
{
    m_eType = type;
    m_nMinAttack = minAttack;
    m_nMaxAttack = maxAttack;
    m_fArrowKnockHurt = knockHurt;
    m_fArrowKnocking = knocking;
}

void MagicArrow::setAction(bool toRight)
{
    // A second call replaces the flight under way instead of adding to it.
    stopAllActions();
    if (toRight) {
        setFlippedX(true);
    }
    runAction(engine::MoveBy::create(kFlightSeconds, engine::Vec2(toRight ? kFlightDistance : -kFlightDistance, 0)));
}

int MagicArrow::getAttack() const
{
    return engine::Random::scaled(engine::Random::uniform(), m_nMinAttack, m_nMaxAttack);
}

// Rolls anew at each call, so two calls for one hit can disagree.
bool MagicArrow::isKnocking() const
{
    return engine::Random::uniform() <= m_fArrowKnocking;
}
