/*
 * Keeps a node's components in a list that holds a reference to each, and finds them by a linear
 * search on their names. componentOf serves callers that hold a plain Node: it tests the node's
 * real type first and then hands over to getComponent, so a failed lookup logs one line either
 * way.
 */
#include "engine/ui/ComponentNode.h"

#include "engine/base/Log.h"

namespace engine::ui {

ComponentNode* ComponentNode::create()
{
    return createAutoreleased<ComponentNode>();
}

void ComponentNode::addComponent(UiComponent* component)
{
    if (component == nullptr) return;
    m_components.emplace_back(component);
    // A layer that already has a parent stays where it is; only a free one is adopted.
    if (UiLayer* layer = component->getLayer(); layer && layer->getParent() == nullptr) {
        addChild(layer);
    }
}

UiComponent* ComponentNode::getComponent(const std::string& name) const
{
    // When two components share a name, the one added first is returned.
    for (const RefPtr<UiComponent>& component : m_components) {
        if (component->getName() == name) return component.get();
    }
    log("ui: node '%s' (tag %d) has no component '%s'", getName().c_str(), getTag(), name.c_str());
    return nullptr;
}

UiComponent* ComponentNode::componentOf(Node* node, const std::string& name)
{
    if (auto* holder = dynamic_cast<ComponentNode*>(node)) return holder->getComponent(name);
    if (node == nullptr) {
        log("ui: no node to take the component '%s' from", name.c_str());
    } else {
        log("ui: node '%s' (tag %d) carries no components, so no '%s'", node->getName().c_str(), node->getTag(),
            name.c_str());
    }
    return nullptr;
}

} // namespace engine::ui
