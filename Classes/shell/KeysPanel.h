#pragma once

#include <functional>
#include <vector>

#include "engine/2d/Layer.h"

namespace engine::ui {
class Button;
class Layout;
}

// A panel over the whole running scene with the game paused while it shows: a shade that takes
// every touch, hover and wheel turn meant for what lies under it, a title, the list of keys
// (GameKeys) and a row of buttons. Keys reach it first: it hands them to its owner and keeps all
// others but the keys list's own (F1) from the scene below, so nothing behind it acts. It resumes
// the game when it goes, unless the game was paused before it came.
class KeysPanel : public engine::Layer {
public:
    struct Choice {
        const char* name;
        const char* title;
        std::function<void()> act;
    };
    // The row has room for this many buttons.
    static constexpr int kMostChoices = 3;
    static constexpr int kZOrder = 10000;

    // Over `scene`, named `name`; null (logged) when a button's picture is missing.
    static KeysPanel* showOver(engine::Node* scene, const char* name, const char* title, const std::vector<Choice>& choices);
    // The panel of that name over `scene`, or null.
    static KeysPanel* findOver(engine::Node* scene, const char* name);
    // Closes the panel of that name over `scene`, if one shows.
    static void closeOver(engine::Node* scene, const char* name);
    void close();
    // Hides (or shows again) the title, the keys and the buttons, leaving the shade that keeps the
    // scene below from every touch: for a panel opened over this one.
    void setContentsShown(bool shown);

    // What the owner does with the back key and with the keys it answers (true: taken).
    std::function<void()> onBack;
    std::function<bool(engine::KeyCode)> onKey;

    void onKeyBackClicked() override;
    bool onKeyPressed(engine::KeyCode key) override;
    void onExit() override;

protected:
    KeysPanel() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init(const char* title, const std::vector<Choice>& choices);

private:
    engine::ui::Layout* addShade();
    void addTitle(engine::ui::Layout& shade, const char* title) const;
    void addKeys(engine::ui::Layout& shade) const;
    bool addChoices(engine::ui::Layout& shade, const std::vector<Choice>& choices);

    engine::ui::Layout* m_pShade = nullptr;
    bool m_pausedTheGame = false;
};
