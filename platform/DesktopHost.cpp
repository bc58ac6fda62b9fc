#include "DesktopHost.h"

#include <SDL.h>

#include "NativeEntryPoints.h"
#include "engine/base/HostBridge.h"
#include "engine/base/Log.h"

DesktopHost* DesktopHost::getInstance()
{
    static DesktopHost s_instance;
    return &s_instance;
}

void DesktopHost::install(CloseAnswer closeAnswer)
{
    m_closeAnswer = closeAnswer;
    auto* bridge = engine::HostBridge::getInstance();
    bridge->registerMethod(kHostClass, "sendTrackEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                           engine::HostBridge::StringPairMethod([this](const std::string& name, const std::string& value) {
                               m_trackedEvents.emplace_back(name, value);
                               engine::log("host: track event %s = %s", name.c_str(), value.c_str());
                           }));
    // The desktop always has a reward video ready; "watching" it takes a few seconds of frames.
    bridge->registerMethod(kHostClass, "isVideoLoad", "()Z",
                           engine::HostBridge::BoolMethod([this] { return m_videoFramesLeft == 0; }));
    bridge->registerMethod(kHostClass, "showADRewardVideo", "()V", engine::HostBridge::VoidMethod([this] {
                               if (m_videoFramesLeft == 0) {
                                   m_videoFramesLeft = kVideoFrames;
                               }
                           }));
    bridge->registerMethod(kHostClass, "showADWall", "()V", engine::HostBridge::VoidMethod([] {}));
    bridge->registerMethod(kHostClass, "sendCloseAppMessage", "()V",
                           engine::HostBridge::VoidMethod([this] { answerCloseRequest(); }));
}

void DesktopHost::update()
{
    if (m_videoFramesLeft > 0 && --m_videoFramesLeft == 0) {
        Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativesendVideoState(nullptr, nullptr, 3);
    }
}

void DesktopHost::answerCloseRequest()
{
    ispre_exit = 1;
    bool close = m_closeAnswer == CloseAnswer::Confirm;
    if (m_closeAnswer == CloseAnswer::AskPlayer) {
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Quit"},
        };
        const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, nullptr, "Zorvanel", "Leave the game?",
                                        SDL_arraysize(buttons), buttons, nullptr};
        int chosen = 0;
        if (SDL_ShowMessageBox(&box, &chosen) != 0) {
            engine::log("host: cannot show the close dialog (%s); closing", SDL_GetError());
            chosen = 1;
        }
        close = chosen == 1;
    }
    if (close) {
        Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativecloseApp(nullptr, nullptr);
    } else {
        Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativecancleCloseApp(nullptr, nullptr);
    }
}
