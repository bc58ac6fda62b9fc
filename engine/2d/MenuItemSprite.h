#pragma once

#include "engine/2d/MenuItem.h"
#include "engine/base/RefPtr.h"

namespace engine {

// A menu item whose looks are any nodes (sprites, an armature, a label): the normal look, the
// pressed look shown while the finger is on the item, and the disabled look shown while the item
// is disabled. A missing pressed or disabled look shows the normal one instead, and one node may
// serve as several looks. The looks become children of the item, anchored at their bottom-left
// and left where they were placed (a new sprite at (0, 0) covers the item; an animation may sit
// at (50, 50) of a 150 x 150 item). The item takes the normal look's content size; set another
// after, e.g. for a look without a size of its own.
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
    using MenuItem::init;
    bool init(Node* normal, Node* pressed, Node* disabled, Callback callback);

private:
    void replaceLook(RefPtr<Node>& slot, Node* image);
    bool isLook(const Node* node) const;
    void showLookForState();

    RefPtr<Node> m_normal;
    RefPtr<Node> m_pressed;
    RefPtr<Node> m_disabled;
};

} // namespace engine
