#include "Classes/shell/PausePanel.h"

#include "Classes/shell/InterFace.h"
#include "Classes/shell/KeysPanel.h"

namespace {

// The panel is the scene's child: the scene outlives every call from it.
void resumeOver(engine::Node* scene)
{
    KeysPanel::closeOver(scene, PausePanel::kName);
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
         {kQuit, "QUIT", [] { InterFace::shareInterFace()->sendCloseAppMessage(); }}});
    if (panel == nullptr) {
        return;
    }
    panel->onBack = [scene] { resumeOver(scene); };
    panel->onKey = [scene](engine::KeyCode key) {
        if (!isPauseKey(key)) return false;
        resumeOver(scene);
        return true;
    };
}

bool PausePanel::isShown(engine::Node* scene)
{
    return KeysPanel::findOver(scene, kName) != nullptr;
}
