#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The desktop stand-in for the host activity: it registers the host methods the game calls
// (tracking, reward video, ad wall, close confirmation) with the engine's host bridge and
// answers through the native entry points, as the phone host would.
class DesktopHost {
public:
    // How the close request is answered: a dialog on screen, or at once (headless runs).
    enum class CloseAnswer { AskPlayer, Confirm, Cancel };

    static constexpr const char* kHostClass = "com/quillfen/ZorvanelFree/ZorvanelFree";
    // A reward video "plays" for this many frames before it counts as watched.
    static constexpr int kVideoFrames = 180;

    static DesktopHost* getInstance();

    void install(CloseAnswer closeAnswer);
    // Advances the reward video that is playing, if any; called once per frame.
    void update();

    bool isVideoPlaying() const { return m_videoFramesLeft > 0; }
    const std::vector<std::pair<std::string, std::string>>& trackedEvents() const { return m_trackedEvents; }

private:
    DesktopHost() = default;
    void answerCloseRequest();

    CloseAnswer m_closeAnswer = CloseAnswer::AskPlayer;
    int m_videoFramesLeft = 0;
    std::vector<std::pair<std::string, std::string>> m_trackedEvents;
};
