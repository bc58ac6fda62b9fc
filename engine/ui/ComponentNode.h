#pragma once

#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/ui/UiComponent.h"

namespace engine::ui {

// A scene node that carries components by name (the layout reader's node tagged 10000).
//   auto* ui = ComponentNode::componentOf(root->getChildByTag(10000), "GUIComponent");
//   ui->getLayer()->getWidgetByName("btn_play");
class ComponentNode : public Node {
public:
    static ComponentNode* create();

    // A component's layer, when it has one, is added as a child so that it is drawn and touched.
    void addComponent(UiComponent* component);
    // Null, with a log line naming the node and the component, when there is none.
    UiComponent* getComponent(const std::string& name) const;

    // The component of `node` when it is a ComponentNode; null with a log line otherwise.
    static UiComponent* componentOf(Node* node, const std::string& name);

protected:
    ComponentNode() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    std::vector<RefPtr<UiComponent>> m_components;
};

} // namespace engine::ui
