#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// The parts one after the other. A part starts on the step that ends the previous one (an
// instant part right there), so callbacks at the end of a part run on the frame of that end.
class Sequence : public ActionInterval {
public:
    // Sequence::create(a, b, c) (a trailing nullptr, as in other engines, is ignored).
    template <typename... A>
    static Sequence* create(A... actions)
    {
        return createWithVector({static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double elapsed, double tolerance) override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

    std::size_t getActionCount() const { return m_actions.size(); }

private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    std::vector<double> m_starts;  // start of each part on the sequence's timeline
    std::size_t m_current = 0;
    bool m_currentStarted = false;
};

} // namespace engine
