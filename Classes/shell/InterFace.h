#pragma once

#include <string>

// What the scenes ask of the host activity: tracking events, reward videos, the advertising wall
// and the close confirmation. Keeps no state; every call goes to the host at once.
class InterFace {
public:
    static InterFace* shareInterFace();

    // Sends a tracking event; a host without tracking gets nothing and nothing is logged.
    void setTrackEvent(const std::string& name, const std::string& value);
    // Whether the host has a reward video ready (the map's gift button).
    bool isShowGift();
    void showVideoReward();
    void showADWall();
    // Asks the host to confirm closing; it answers through the close entry points.
    void sendCloseAppMessage();

private:
    InterFace() = default;
};
