#pragma once

#include "engine/2d/Node.h"
#include "engine/base/Types.h"

// The flash where two blows meet in a melee clash: a burst of sparks at chest height and a puff
// of dust kicked up at the feet. It only shows the impact: it draws no random number, touches
// neither unit and removes itself once it has faded.
class HitSpark : public engine::Node {
public:
    static constexpr float kSeconds = 0.3f;
    // How high above the units' feet the blows meet.
    static constexpr float kChestHeight = 55.0f;

    // The spark of a clash between two touching units' boxes, in the lane's coordinates.
    static HitSpark* create(const engine::Rect& one, const engine::Rect& other);
    bool init(const engine::Rect& one, const engine::Rect& other);

    // The middle of the two boxes' overlap along the lane, at the lower of their feet.
    static engine::Vec2 meetingPoint(const engine::Rect& one, const engine::Rect& other);

private:
    void addBurst(const char* picture, float y, float fromScale, float toScale);
};
