#include "Classes/shell/PausePanel.h"

#include "Classes/shell/InterFace.h"
#include "Classes/shell/KeysPanel.h"
#include "Classes/shell/SettingsPanel.h"

namespace {

// The panel is the scene's child: the scene outlives every call from it.
void resumeOver(engine::Node* scene)
{
    KeysPanel::closeOver(scene, PausePanel::kName);
}

// The settings are the pause panel's own child: they go with it, and draw and hear keys before it.
bool settingsOpenOver(KeysPanel& panel)
{
    const auto* settings = dynamic_cast<SettingsPanel*>(panel.getChildByName(SettingsPanel::kNodeName));
    return settings != nullptr && settings->isOpen();
}

void openSettingsOver(engine::Node* scene)
{
    KeysPanel* panel = KeysPanel::findOver(scene, PausePanel::kName);
    if (panel == nullptr || settingsOpenOver(*panel)) {
        return;
    }
    panel->setContentsShown(false);
    if (SettingsPanel::openOver(panel, [panel] { panel->setContentsShown(true); }) == nullptr) {
        panel->setContentsShown(true);
    }
}

} // namespace

void PausePanel::pause(engine::Node* scene)
{
    if (scene == nullptr || isShown(scene)) {
        return;
    }
    KeysPanel* panel = KeysPanel::showOver(
        scene, kName, "Paused",
        {{kResume, "RESUME", [scene] { resumeOver(scene); }},
         {kSettings, "SETTINGS", [scene] { openSettingsOver(scene); }},
         {kQuit, "QUIT", [] { InterFace::shareInterFace()->sendCloseAppMessage(); }}});
    if (panel == nullptr) {
        return;
    }
    panel->onBack = [scene] { resumeOver(scene); };
    panel->onKey = [scene, panel](engine::KeyCode key) {
        if (!isPauseKey(key)) return false;
        if (!settingsOpenOver(*panel)) resumeOver(scene);
        return true;
    };
}

bool PausePanel::isShown(engine::Node* scene)
{
    return KeysPanel::findOver(scene, kName) != nullptr;
}
