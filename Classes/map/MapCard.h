#pragma once

#include <functional>

#include "Classes/shell/CardMessage.h"

namespace engine {
class Node;
}

// The map's message card at the bottom of the screen: it fades in, stays a moment, says when it
// starts to fade out and when it is gone. Refusals for want of coins or diamonds are tracked.
// The formation board shows its refusal to start on one too.
class MapCard {
public:
    using Step = std::function<void()>;

    // Without its card (its pictures or font damaged, which is said where the card fails) the map
    // can say nothing: `isMade` tells the map so.
    explicit MapCard(engine::Node* scene);
    bool isMade() const { return m_pCard != nullptr; }

    void show(MSG_TYPE kind, Step fading);
    void fadeOut(Step gone);
    CardMessage* card() const { return m_pCard; }

private:
    CardMessage* m_pCard = nullptr;
};
