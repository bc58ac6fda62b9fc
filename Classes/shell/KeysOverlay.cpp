/*
 * Lets one key open and close the keys list. The director's handler opens it when nothing else
 * claimed the key; once the panel shows, its onKey closes it.
 */
#include "Classes/shell/KeysOverlay.h"

#include "Classes/shell/GameKeys.h"
#include "Classes/shell/KeysPanel.h"
#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/input/EventDispatcher.h"

void KeysOverlay::listenForItsKey()
{
    auto* director = engine::Director::getInstance();
    director->getEventDispatcher()->setUnclaimedKeyHandler([director](engine::KeyCode key) {
        // Without a running scene there is nothing to cover, so the key stays unclaimed.
        if (key != GameKeys::kShowKeys || director->getRunningScene() == nullptr) return false;
        toggleOver(director->getRunningScene());
        return true;
    });
}

void KeysOverlay::toggleOver(engine::Node* scene)
{
    if (KeysPanel* shown = KeysPanel::findOver(scene, kName)) {
        shown->close();
        return;
    }
    // Finds the panel by name at each call, so a call after it has gone does nothing.
    const auto closeOver = [scene] { KeysPanel::closeOver(scene, kName); };
    KeysPanel* panel = KeysPanel::showOver(scene, kName, "Keys", {{kClose, "CLOSE", closeOver}});
    if (panel == nullptr) {
        return;
    }
    panel->onBack = closeOver;
    panel->onKey = [closeOver](engine::KeyCode key) {
        if (key != GameKeys::kShowKeys) return false;
        closeOver();
        return true;
    };
}
