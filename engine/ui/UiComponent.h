#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/UiLayer.h"

namespace engine::ui {

// A named part attached to a ComponentNode. The one kind a layout file carries is the UI
// component "GUIComponent", whose layer holds the screen's widgets.
class UiComponent : public Ref {
public:
    static constexpr const char* kGuiComponentName = "GUIComponent";

    static UiComponent* create(const std::string& name, UiLayer* layer);

    const std::string& getName() const { return m_name; }
    UiLayer* getLayer() const { return m_layer.get(); }

private:
    UiComponent() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init(const std::string& name, UiLayer* layer);

    std::string m_name;
    RefPtr<UiLayer> m_layer;
};

} // namespace engine::ui
