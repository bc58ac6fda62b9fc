/*
 * Turns each request of the scenes into one named method of the host class. Calls without
 * arguments go through HostCalls; the tracking event carries two strings and does its own lookup.
 */
#include "Classes/shell/InterFace.h"

#include "Classes/shell/HostCalls.h"
#include "engine/base/HostBridge.h"

InterFace* InterFace::shareInterFace()
{
    // Created on the first call and never deleted, so the pointer stays valid until the process
    // ends.
    static InterFace* s_pInstance = new InterFace();
    return s_pInstance;
}

void InterFace::setTrackEvent(const std::string& name, const std::string& value)
{
    const auto* method = engine::HostBridge::getInstance()->findStaticMethod(
        HostCalls::kHostClassPath, "sendTrackEvent", "(Ljava/lang/String;Ljava/lang/String;)V");
    // Needs both a method that was found and one that takes two strings; otherwise the event is
    // dropped.
    if (const auto* send = method ? std::get_if<engine::HostBridge::StringPairMethod>(method) : nullptr) {
        (*send)(name, value);
    }
}

bool InterFace::isShowGift()
{
    return HostCalls::jniCommonBoolCall("isVideoLoad", HostCalls::kHostClassPath);
}

void InterFace::showVideoReward()
{
    HostCalls::jniCommonVoidCall("showADRewardVideo", HostCalls::kHostClassPath);
}

void InterFace::showADWall()
{
    HostCalls::loggedVoidCall("showADWall", HostCalls::kHostClassPath);
}

void InterFace::sendCloseAppMessage()
{
    HostCalls::loggedVoidCall("sendCloseAppMessage", HostCalls::kHostClassPath);
}
