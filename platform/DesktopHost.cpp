#include "DesktopHost.h"

#include <SDL.h>

#include "Classes/data/SaveStep.h"
#include "Classes/shell/HostCalls.h"
#include "NativeEntryPoints.h"
#include "RewardVideoOverlay.h"
#include "engine/2d/Director.h"
#include "engine/base/FileUtils.h"
#include "engine/base/HostBridge.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

// Turns update calls into seconds, so at 30 updates a second the play clock would run at half
// speed.
constexpr int kFramesPerSecond = 60;
// The play clock is stored once a minute: a crash costs at most a minute of waiting.
constexpr int kStoreClockEverySeconds = 60;

} // namespace

DesktopHost* DesktopHost::getInstance()
{
    static DesktopHost s_instance;
    return &s_instance;
}

void DesktopHost::install(CloseAnswer closeAnswer)
{
    m_closeAnswer = closeAnswer;
    m_eventLog = TrackEventLog(engine::FileUtils::getInstance()->getWritablePath());
    auto* settings = engine::UserDefault::getInstance();
    // Play time, not wall time: hours with the game closed do not shorten the wait for a video.
    m_playSeconds = settings->getIntegerForKey(kPlaySecondsKey, 0);
    // With no stored reward the last one is placed a full interval back, so a video is due at
    // once. If the interval were 180 and the clock stood at 500, this gives 320, and 500 - 320
    // meets the limit.
    m_lastRewardAt = settings->getIntegerForKey(kLastRewardKey, m_playSeconds - kRewardIntervalSeconds);
    m_playFrames = 0;
    m_videoFramesLeft = 0;
    m_pOverlay.reset();
    registerMethods();
}

std::vector<std::pair<std::string, std::string>> DesktopHost::trackedEvents() const
{
    return m_eventLog.readEvents();
}

// The signatures are JNI descriptors: ()Z takes nothing and returns a boolean, ()V returns
// nothing. The handlers capture this, which is the static object from getInstance and lives until
// the program exits.
void DesktopHost::registerMethods()
{
    auto* bridge = engine::HostBridge::getInstance();
    const char* host = HostCalls::kHostClassPath;
    bridge->registerMethod(host, "sendTrackEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                           engine::HostBridge::StringPairMethod(
                               [this](const std::string& name, const std::string& value) { m_eventLog.append(name, value); }));
    bridge->registerMethod(host, "isVideoLoad", "()Z", engine::HostBridge::BoolMethod([this] { return isVideoReady(); }));
    bridge->registerMethod(host, "showADRewardVideo", "()V", engine::HostBridge::VoidMethod([this] { startVideo(); }));
    // There is no advertising on the desktop; the method exists so that nothing is missing.
    bridge->registerMethod(host, "showADWall", "()V", engine::HostBridge::VoidMethod([] {}));
    bridge->registerMethod(host, "sendCloseAppMessage", "()V",
                           engine::HostBridge::VoidMethod([this] { answerCloseRequest(); }));
}

// The wait runs from the end of the last video, where finishVideo sets m_lastRewardAt.
bool DesktopHost::isVideoReady() const
{
    return !isVideoPlaying() && m_playSeconds - m_lastRewardAt >= kRewardIntervalSeconds;
}

void DesktopHost::startVideo()
{
    // A second press while the video plays, or a press before the next video is due, shows
    // nothing: the host has no video to offer then.
    if (!isVideoReady()) {
        return;
    }
    // This countdown, not the overlay, ends the video, so it also finishes and reports when there
    // is no overlay.
    m_videoFramesLeft = kVideoFrames;
    m_pOverlay = RewardVideoOverlay::showOver(engine::Director::getInstance()->getRunningScene());
}

void DesktopHost::update()
{
    advancePlayClock();
    if (!isVideoPlaying()) {
        return;
    }
    --m_videoFramesLeft;
    if (m_pOverlay) {
        // The cast avoids integer division. The value reaches exactly 1 when no frames are left,
        // just before finishVideo takes the overlay away.
        m_pOverlay->setProgress(1.0f - static_cast<float>(m_videoFramesLeft) / kVideoFrames);
    }
    if (m_videoFramesLeft == 0) {
        finishVideo();
    }
}

void DesktopHost::finishVideo()
{
    if (m_pOverlay) {
        m_pOverlay->removeFromParent();
        m_pOverlay.reset();
    }
    // The video used up and its award paid are one write of the settings.
    SaveStep step;
    m_lastRewardAt = m_playSeconds;
    auto* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(kPlaySecondsKey, m_playSeconds);
    settings->setIntegerForKey(kLastRewardKey, m_lastRewardAt);
    settings->flush();
    Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativesendVideoState(nullptr, nullptr, 3);
}

void DesktopHost::advancePlayClock()
{
    if (++m_playFrames < kFramesPerSecond) {
        return;
    }
    m_playFrames = 0;
    if (++m_playSeconds % kStoreClockEverySeconds == 0) {
        engine::UserDefault::getInstance()->setIntegerForKey(kPlaySecondsKey, m_playSeconds);
        engine::UserDefault::getInstance()->flush();
    }
}

// Calls exactly one of the two entry points, so each request gets an answer. The dialog opens only
// for AskPlayer; otherwise anything but Confirm counts as staying.
void DesktopHost::answerCloseRequest()
{
    ispre_exit = 1;
    const bool leave = m_closeAnswer == CloseAnswer::AskPlayer ? askPlayerToLeave() : m_closeAnswer == CloseAnswer::Confirm;
    if (leave) {
        Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativecloseApp(nullptr, nullptr);
    } else {
        Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativecancleCloseApp(nullptr, nullptr);
    }
}

bool DesktopHost::askPlayerToLeave() const
{
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Stay"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Leave"},
    };
    // Parented to the game's window, so that it shows in front of it even in full screen.
    const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, SDL_GetKeyboardFocus(), "Zorvanel",
                                    "Leave the game? Your progress is already saved.", SDL_arraysize(buttons), buttons,
                                    nullptr};
    // SDL blocks until the box is closed and writes the pressed button's id here; any id but 1
    // means stay.
    int chosen = 0;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        // Without a dialog the player cannot be asked; staying never loses anything.
        engine::log("host: cannot show the close dialog (%s); the game goes on", SDL_GetError());
        return false;
    }
    return chosen == 1;
}
