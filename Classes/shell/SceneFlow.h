#pragma once

namespace engine {
class Scene;
}

// The ways between the scenes of the front end. A fade is 0.5 s through black and replaces the
// running scene; every scene is created anew when it is entered.
class SceneFlow {
public:
    static constexpr float kFadeSeconds = 0.5f;

    static void fadeTo(engine::Scene* scene);
    static void fadeToMenu();
    static void fadeToCampSelection();
    static void fadeToLoading();
    // Where the loading scene leads: the campaign map.
    static void fadeToMap();
};
