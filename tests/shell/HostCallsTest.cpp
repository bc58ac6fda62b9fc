/*
 * Checks that the game's calls reach a host method only when class path, name and signature all
 * match, and what is logged when none does. A test registers lambdas on the HostBridge through
 * offer, makes the calls through InterFace, and compares what arrived with the exact log text. The
 * bridge is shared by the whole process, so it is emptied before and after each test.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/shell/HostCalls.h"
#include "Classes/shell/InterFace.h"
#include "engine/base/HostBridge.h"
#include "engine/base/LogCapture.h"
#include "support/VerboseLog.h"

namespace {

using engine::HostBridge;

class HostCallsTest : public ::testing::Test {
protected:
    // Whatever host an earlier test installed is gone: these tests offer the methods themselves.
    void SetUp() override { HostBridge::getInstance()->unregisterAll(); }
    // The lambdas of a test capture its local variables by reference, so they must be gone from
    // the bridge before a later test could call them.
    void TearDown() override { HostBridge::getInstance()->unregisterAll(); }
    static void offer(const char* name, const char* signature, HostBridge::Method method)
    {
        HostBridge::getInstance()->registerMethod(HostCalls::kHostClassPath, name, signature, std::move(method));
    }
    VerboseLog m_verbose;  // before the capture: its trace lines are read
    engine::LogCapture m_log;
};

TEST_F(HostCallsTest, AHostWithoutTheMethodsAnswersFalseAndNothing)
{
    // A method of another class or signature is not the one the game asks for.
    HostBridge::getInstance()->registerMethod("com/other/Host", "isVideoLoad", "()Z", HostBridge::BoolMethod([] { return true; }));
    // Here class and name are right and only the signature is wrong: ()V returns nothing, where
    // the game asks for ()Z, a boolean.
    offer("isVideoLoad", "()V", HostBridge::VoidMethod([] {}));
    auto* host = InterFace::shareInterFace();
    EXPECT_FALSE(host->isShowGift());
    host->showVideoReward();
    host->setTrackEvent("sort_btn", "auto");
    EXPECT_EQ(m_log.text(), "") << "quiet calls stay quiet";

    host->showADWall();
    // The first line says that the method is missing. The second is written whether or not it
    // exists, as the next test shows.
    EXPECT_EQ(m_log.text(), "jni:此方法不存在\njni:jni-java执行完毕\n");
    m_log.clear();
    host->sendCloseAppMessage();
    EXPECT_EQ(m_log.text(), "jni:此方法不存在\njni:jni-java执行完毕\n");
}

TEST_F(HostCallsTest, EachCallReachesTheHostMethodOfItsNameAndSignature)
{
    std::vector<std::string> calls;
    // Captured by reference, so changing it later changes the host's answer without registering
    // again. The two isVideoLoad entries expected below show that the host is asked anew each
    // time.
    bool videoReady = true;
    offer("isVideoLoad", "()Z", HostBridge::BoolMethod([&] { calls.push_back("isVideoLoad"); return videoReady; }));
    offer("showADRewardVideo", "()V", HostBridge::VoidMethod([&] { calls.push_back("showADRewardVideo"); }));
    offer("showADWall", "()V", HostBridge::VoidMethod([&] { calls.push_back("showADWall"); }));
    offer("sendCloseAppMessage", "()V", HostBridge::VoidMethod([&] { calls.push_back("sendCloseAppMessage"); }));
    offer("sendTrackEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
          HostBridge::StringPairMethod([&](const std::string& name, const std::string& value) { calls.push_back(name + "=" + value); }));

    auto* host = InterFace::shareInterFace();
    EXPECT_TRUE(host->isShowGift());
    videoReady = false;
    EXPECT_FALSE(host->isShowGift());
    host->showVideoReward();
    host->showADWall();
    host->sendCloseAppMessage();
    host->setTrackEvent("sort_btn", "auto");
    const std::vector<std::string> expected = {"isVideoLoad", "isVideoLoad", "showADRewardVideo", "showADWall",
                                               "sendCloseAppMessage", "sort_btn=auto"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(m_log.contains("jni:此方法不存在"));
    // One line each from showADWall and sendCloseAppMessage; the other calls log nothing even when
    // they succeed.
    EXPECT_EQ(m_log.text(), "jni:jni-java执行完毕\njni:jni-java执行完毕\n");
}

} // namespace
