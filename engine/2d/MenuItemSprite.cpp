/*
 * Shows one of up to three child nodes according to the item's enabled and pressed state. Each
 * look setter swaps the node through replaceLook(), and each setter and state change ends in
 * showLookForState(), which works out visibility afresh. The state itself stays in MenuItem, so
 * the overrides call the base first.
 */
#include "engine/2d/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, Callback callback)
{
    return create(normal, pressed, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, Node* disabled, Callback callback)
{
    return createAutoreleased<MenuItemSprite>(normal, pressed, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* pressed, Node* disabled, Callback callback)
{
    if (!MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(pressed);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceLook(m_normal, image);
    // With a null image the item keeps its previous size, and so its touch area.
    if (image) setContentSize(image->getContentSize());
    showLookForState();
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceLook(m_pressed, image);
    showLookForState();
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceLook(m_disabled, image);
    showLookForState();
}

void MenuItemSprite::replaceLook(RefPtr<Node>& slot, Node* image)
{
    if (slot.get() == image) return;
    RefPtr<Node> old = slot;
    // The slot is changed before isLook() is asked, so the old node counts as a look only if
    // another slot still holds it. The local reference keeps it alive until then.
    slot = image;
    // One node may serve as several looks (an animation that is the item's only look).
    if (old && old->getParent() == this && !isLook(old.get())) removeChild(old.get(), true);
    if (image == nullptr || image->getParent() == this) return;
    image->setAnchorPoint(Vec2(0.0f, 0.0f));
    addChild(image);
}

bool MenuItemSprite::isLook(const Node* node) const
{
    return node == m_normal.get() || node == m_pressed.get() || node == m_disabled.get();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showLookForState();
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    showLookForState();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    showLookForState();
}

void MenuItemSprite::showLookForState()
{
    Node* shown = m_normal.get();
    // Disabled wins over pressed: an item that is disabled while selected and has no disabled look
    // shows the normal one, not the pressed one.
    if (!isEnabled() && m_disabled) {
        shown = m_disabled.get();
    } else if (isEnabled() && isSelected() && m_pressed) {
        shown = m_pressed.get();
    }
    // Hiding all looks before showing one lets a node that fills several slots end up visible.
    for (Node* look : {m_normal.get(), m_pressed.get(), m_disabled.get()}) {
        if (look) look->setVisible(false);
    }
    if (shown) shown->setVisible(true);
}

} // namespace engine
