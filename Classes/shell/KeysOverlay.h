#pragma once

namespace engine {
class Node;
}

// F1 over any scene: the list of keys, with the game paused while it shows; F1, Escape or its
// Close button take it away. The launch installs its key for every scene.
class KeysOverlay {
public:
    static constexpr const char* kName = "keys_panel";
    static constexpr const char* kClose = "btn_keys_close";

    static void listenForItsKey();
    // Shows the list over `scene`, or takes it away when it shows.
    static void toggleOver(engine::Node* scene);
};
