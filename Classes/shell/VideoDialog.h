#pragma once

#include "engine/2d/Node.h"

namespace engine {
class MenuItemImage;
class Ref;
}

// The reward-video dialog that the map opens from its gift button: receiving asks the host to
// play the video (the dialog stays open until the map hears of the reward); closing hides it.
// It is made once with its scene and only shown and hidden.
class VideoDialog : public engine::Node {
public:
    static VideoDialog* create();
    bool init() override;

    bool initDialogUI();
    void showDialog();
    void hideDialog();
    void menuReceiveCall(engine::Ref* sender);
    void menuCloseCall(engine::Ref* sender);

    engine::MenuItemImage* getCloseItem() const { return m_pCloseItem; }
    engine::MenuItemImage* getReceiveItem() const { return m_pReceiveItem; }

protected:
    VideoDialog() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    engine::MenuItemImage* m_pCloseItem = nullptr;
    engine::MenuItemImage* m_pReceiveItem = nullptr;
};
