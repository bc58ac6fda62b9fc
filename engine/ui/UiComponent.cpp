/*
 * Pairs a name with a UI layer held through a RefPtr; init refuses a null layer.
 */
#include "engine/ui/UiComponent.h"

namespace engine::ui {

UiComponent* UiComponent::create(const std::string& name, UiLayer* layer)
{
    return createAutoreleased<UiComponent>(name, layer);
}

bool UiComponent::init(const std::string& name, UiLayer* layer)
{
    if (layer == nullptr) return false;
    m_name = name;
    m_layer = layer;
    return true;
}

} // namespace engine::ui
