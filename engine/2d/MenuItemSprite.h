#pragma once

#include "engine/2d/MenuItem.h"
#include "engine/base/RefPtr.h"

namespace engine {

// A menu item whose looks are any nodes (sprites, an armature, a label): the normal look, the
// pressed look shown while the finger is on the item, and the disabled look shown while the item
// is disabled. A missing pressed or disabled look shows the normal one instead. The looks are
// children of the item, placed at its origin with their anchor at their bottom-left; the item
// takes the normal look's content size (set another size after, e.g. a 150 x 150 item round an
// armature).
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* pressed, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* pressed, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal.get(); }
    Node* getSelectedImage() const { return m_pressed.get(); }
    Node* getDisabledImage() const { return m_disabled.get(); }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

protected:
    MenuItemSprite() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(Node* normal, Node* pressed, Node* disabled, Callback callback);

private:
    void replaceLook(RefPtr<Node>& slot, Node* image);
    void showLookForState();

    RefPtr<Node> m_normal;
    RefPtr<Node> m_pressed;
    RefPtr<Node> m_disabled;
};

} // namespace engine
