/*
 * Shows a short burst where two boxes meet: the node is placed at the meeting point, gets a dust
 * and a spark picture that grow and fade, and removes itself after kSeconds.
 */
#include "Classes/battle/HitSpark.h"

#include <algorithm>

#include "engine/2d/Sprite.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace {

const char* const kSparkPicture = "Animation/hit_spark.png";
const char* const kDustPicture = "Animation/hit_dust.png";

} // namespace

HitSpark* HitSpark::create(const engine::Rect& one, const engine::Rect& other)
{
    return engine::createAutoreleased<HitSpark>(one, other);
}

bool HitSpark::init(const engine::Rect& one, const engine::Rect& other)
{
    if (!Node::init()) {
        return false;
    }
    setPosition(meetingPoint(one, other));
    addBurst(kDustPicture, 0.0f, 0.5f, 1.3f);
    addBurst(kSparkPicture, kChestHeight, 0.35f, 1.15f);
    // The node itself goes once its pictures have faded, so a long fight piles nothing up.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSeconds), engine::RemoveSelf::create()));
    return true;
}

// Boxes spanning x 100 to 160 and 140 to 220 overlap from 140 to 160, giving x 150; with bottoms
// at 20 and 24, y is 20. If they do not overlap, x is the middle of the gap.
engine::Vec2 HitSpark::meetingPoint(const engine::Rect& one, const engine::Rect& other)
{
    const float left = std::max(one.getMinX(), other.getMinX());
    const float right = std::min(one.getMaxX(), other.getMaxX());
    return {(left + right) * 0.5f, std::min(one.getMinY(), other.getMinY())};
}

// A missing picture leaves that part out: the clash is the same without it.
void HitSpark::addBurst(const char* picture, float y, float fromScale, float toScale)
{
    engine::Sprite* burst = engine::Sprite::create(picture);
    if (!burst) {
        return;
    }
    burst->setPosition(0.0f, y);
    burst->setScale(fromScale);
    addChild(burst);
    // Growth and fade both last kSeconds, the same as the node's delay, so the pictures have faded
    // by the time the node goes. The ease makes the growth fast at first and slow at the end.
    burst->runAction(engine::Spawn::create(engine::EaseOut::create(engine::ScaleTo::create(kSeconds, toScale), 2.0f),
                                           engine::FadeOut::create(kSeconds)));
}
