#pragma once

#include <cstddef>
#include <vector>

#include "engine/2d/SpriteFrame.h"
#include "engine/base/RefPtr.h"

namespace engine {

// A frame animation: sprite frames shown one after another, each for `delayPerUnit` seconds,
// played `loops` times; with `restoreOriginalFrame` the sprite shows its own frame again at the end.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }
    std::size_t getFrameCount() const { return m_frames.size(); }

    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setLoops(unsigned loops) { m_loops = loops; }
    unsigned getLoops() const { return m_loops; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

    // One pass through the frames, in seconds.
    float getDuration() const { return m_delayPerUnit * static_cast<float>(m_frames.size()); }
    // The frame shown `elapsed` seconds into one pass (the last one from the end of the pass on).
    std::size_t frameIndexAt(float elapsed) const;

private:
    Animation() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init() { return true; }
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_delayPerUnit = 0.0f;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

} // namespace engine
