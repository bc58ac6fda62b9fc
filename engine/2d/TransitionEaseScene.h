#pragma once

namespace engine {

class ActionInterval;

// The optional interface of a transition that offers an eased version of its action.
class TransitionEaseScene {
public:
    virtual ~TransitionEaseScene() = default;
    virtual ActionInterval* easeActionWithAction(ActionInterval* action) = 0;
};

} // namespace engine
