#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an inner action with its progress reshaped by an easing curve. It lasts as long as the
// inner action and ends, like every action, with the inner action's exact end state.
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return m_inner.get(); }

    // The curve: 0 at 0, 1 at 1.
    virtual float ease(float t) const = 0;

protected:
    // For the curves made of sines.
    static constexpr float kPi = 3.14159265358979323846f;

    RefPtr<ActionInterval> m_inner;
};

} // namespace engine
