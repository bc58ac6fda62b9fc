#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

    bool initBy(float duration, float scaleX, float scaleY);

private:
    float m_byX = 1, m_byY = 1;
};

} // namespace engine
