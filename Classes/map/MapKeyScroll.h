#pragma once

#include "engine/base/Types.h"

namespace engine {
class EventDispatcher;
}

// The map moved by the arrow keys and W A S D while they are held: slow at first, faster over the
// first frames, so a tap nudges and a held key travels. What a frame asks to see (x > 0 to the
// right, y > 0 above, as engine::ui::ScrollView::scrollBy takes it); nothing when no such key is
// held or the keys cancel out.
class MapKeyScroll {
public:
    static constexpr float kFirstStep = 4.0f;     // design units in a key's first frame
    static constexpr float kStepGrowth = 1.0f;    // added each frame it stays held
    static constexpr float kFastestStep = 16.0f;

    engine::Vec2 step(const engine::EventDispatcher& keys);

private:
    int m_nHeldFrames = 0;
};
