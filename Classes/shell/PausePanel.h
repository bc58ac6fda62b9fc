#pragma once

#include "engine/input/KeyCode.h"

namespace engine {
class Node;
}

// The game paused: the director runs no step, so the calendar and a fight stand exactly where they
// were, and a panel over the scene says "Paused", lists the keys and offers to resume, to change
// the settings or to quit the game. P, the Pause key, Escape and Resume go on from the same frame;
// Quit asks the host to close the game, as the menu's close button does. Settings open over the
// paused game, which stays paused under them; closing them (their button or Escape) comes back to
// this panel, and the pause keys wait until then. The map and the battle open it from their pause
// buttons (and their keys).
class PausePanel {
public:
    static constexpr const char* kName = "pause_panel";
    static constexpr const char* kResume = "btn_resume";
    static constexpr const char* kSettings = "btn_pause_settings";
    static constexpr const char* kQuit = "btn_quit";

    static bool isPauseKey(engine::KeyCode key) { return key == engine::KeyCode::P || key == engine::KeyCode::Pause; }
    // Pauses the game and shows the panel over the running scene; nothing when it shows already.
    static void pause(engine::Node* scene);
    static bool isShown(engine::Node* scene);
};
