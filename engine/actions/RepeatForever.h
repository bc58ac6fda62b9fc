/*
 * Declares an endless repeat that holds its inner action by RefPtr and is driven directly by step,
 * having no duration of its own.
 */
#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// The action again and again until stopped. Never done.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);

    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<ActionInterval> m_inner;
    double m_elapsed = 0.0;
    // Value of m_elapsed at which the current cycle began; the difference is the inner action's
    // time.
    double m_cycleStart = 0.0;
};

} // namespace engine
