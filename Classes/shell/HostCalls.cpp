/*
 * Looks up a host method through the bridge at each call and runs it if its stored type fits the
 * signature.
 */
#include "Classes/shell/HostCalls.h"

#include "engine/base/HostBridge.h"
#include "engine/base/Log.h"

namespace {

template <typename Method>
const Method* findMethod(const std::string& classPath, const std::string& methodName, const char* signature)
{
    const auto* method = engine::HostBridge::getInstance()->findStaticMethod(classPath, methodName, signature);
    // A method stored under another callable type yields null here, so callers treat it just like
    // one the host lacks.
    return method ? std::get_if<Method>(method) : nullptr;
}

} // namespace

void HostCalls::jniCommonVoidCall(const std::string& methodName, const std::string& classPath)
{
    if (const auto* method = findMethod<engine::HostBridge::VoidMethod>(classPath, methodName, "()V")) {
        (*method)();
    }
}

bool HostCalls::jniCommonBoolCall(const std::string& methodName, const std::string& classPath)
{
    const auto* method = findMethod<engine::HostBridge::BoolMethod>(classPath, methodName, "()Z");
    return method ? (*method)() : false;
}

void HostCalls::loggedVoidCall(const std::string& methodName, const std::string& classPath)
{
    if (const auto* method = findMethod<engine::HostBridge::VoidMethod>(classPath, methodName, "()V")) {
        (*method)();
    } else {
        engine::log("jni:此方法不存在");
    }
    // Traced on both paths, so this line alone does not show that the method ran.
    engine::trace("jni:jni-java执行完毕");
}
