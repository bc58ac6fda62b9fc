#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A listener attached to a node through the EventDispatcher. It takes part in dispatch while it
// is enabled and its node is running and visible (with all its ancestors).
class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    Node* getNode() const { return m_node; }
    bool isRegistered() const { return m_registered; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;
    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_registered = false;
};

} // namespace engine
