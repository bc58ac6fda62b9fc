#pragma once

namespace engine {

class Node;

// What a listener is told besides the touch: which node it listens on. `stopPropagation` in
// `onTouchBegan` keeps the touch from lower listeners even when the listener does not swallow.
class Event {
public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type type) : m_type(type) {}

    Type getType() const { return m_type; }
    Node* getCurrentTarget() const { return m_currentTarget; }
    void setCurrentTarget(Node* node) { m_currentTarget = node; }
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    Type m_type;
    Node* m_currentTarget = nullptr;
    bool m_stopped = false;
};

} // namespace engine
