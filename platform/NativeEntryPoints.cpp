/*
 * Turns the host's calls into game actions: ending the director, clearing the exit flag, or paying
 * a video reward and announcing it.
 */
#include "NativeEntryPoints.h"

#include "Classes/data/SaveStep.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/NotificationNames.h"
#include "engine/2d/Director.h"
#include "engine/base/NotificationCenter.h"

extern "C" {

char ispre_exit = 0;

void Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativecloseApp(HostEnv*, HostClass*)
{
    ispre_exit = 0;
    engine::Director::getInstance()->end();
}

void Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativecancleCloseApp(HostEnv*, HostClass*)
{
    ispre_exit = 0;
}

void Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativesendVideoState(HostEnv*, HostClass*, int state)
{
    // Any other state pays nothing and posts nothing.
    if (state != 3) {
        return;
    }
    {
        // The 100 coins and the 2 diamonds reach the settings in one write.
        SaveStep step;
        GameConst::shareConst()->addGameCoin(100);
        GameConst::shareConst()->addGameDiamond(2);
    }
    // Posted after the inner block has ended and destroyed its SaveStep, with both amounts already
    // added.
    engine::NotificationCenter::getInstance()->postNotification(NotificationNames::kReward);
}
}
