#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

// Plays a frame animation on a sprite: frame i of a pass is shown from i * delay on (on the
// frame nearest to that time), for the animation's loops; it lasts delay * frames * loops. When
// the animation restores the original frame, the sprite gets its own frame back when the action
// ends or is stopped. On a target that is not a sprite it does nothing but wait.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double elapsed, double tolerance) override;
    void update(float t) override;
    Animate* clone() const override;

    Animation* getAnimation() const { return m_animation.get(); }
    // The index in the animation's frames shown last (-1 before the first).
    int getCurrentFrameIndex() const { return m_shownIndex; }

private:
    long long unitCount() const;
    void show(long long unitIndex);

    RefPtr<Animation> m_animation;
    RefPtr<SpriteFrame> m_originalFrame;
    Sprite* m_sprite = nullptr;
    int m_shownIndex = -1;
};

} // namespace engine
