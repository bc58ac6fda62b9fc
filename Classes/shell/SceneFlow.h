#pragma once

#include <functional>

namespace engine {
class Scene;
}

// The ways between the game's scenes, and the one place that changes the running scene. The
// scenes do not know each other: each asks for the way out it takes, and the launch tells
// SceneFlow how each scene is made (SceneRoster), so that no scene includes another. A fade is
// 0.5 s through black and replaces the running scene; every scene is created anew when entered.
class SceneFlow {
public:
    enum class Screen { Logo, Menu, CampSelection, Loading, Map, Board, Battle };
    using Maker = std::function<engine::Scene*()>;

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kDoorSeconds = 1.0f;

    static void setMaker(Screen screen, Maker maker);

    // The logos, as the first scene of a launch.
    static void start();
    static void fadeToMenu();
    static void fadeToLoading();
    // Where the menu's play button leads: the camp selection on the first play, else the loading
    // scene.
    static void fadeToCampaign();
    // The same at once, for a game paused under the one who asks: nothing of the scene left
    // steps again, as it would during a fade.
    static void cutToCampaign();
    // Where the loading scene leads: the campaign map.
    static void fadeToMap();
    // The map's home button and back key: the menu at once.
    static void cutToMenu();
    // A city's battle or a god's task: the formation board at once.
    static void cutToBoard();
    // From the board to the battle, the doors closing over the one and opening on the other.
    static void doorsToBattle();

private:
    static void fadeTo(engine::Scene* scene);
    // Null, with a log line, when the launch has not said how the scene is made.
    static engine::Scene* make(Screen screen);
    static Screen campaignStart();
};
