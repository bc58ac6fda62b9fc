/*
 * Declares a parallel group whose factories all lead to one init taking a vector. As an interval
 * action itself, the group can be a part of a Sequence or of another Spawn.
 */
#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// The parts at the same time; it lasts as long as the longest one.
class Spawn : public ActionInterval {
public:
    // The cast gives every argument the same pointer type, so different action classes and a
    // literal nullptr can be listed together.
    template <typename... A>
    static Spawn* create(A... actions)
    {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double elapsed, double tolerance) override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
};

} // namespace engine
