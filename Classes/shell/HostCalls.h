#pragma once

#include <string>

// Calls of the host activity's static methods that take no arguments. The method is looked up
// by class path, name and signature each time; a host without it is answered quietly (false, or
// nothing), because several hosts simply do not offer every service.
class HostCalls {
public:
    // The one class of the host activity that every call names.
    static constexpr const char* kHostClassPath = "com/quillfen/ZorvanelFree/ZorvanelFree";

    // "()V"; does nothing when the host lacks the method.
    static void jniCommonVoidCall(const std::string& methodName, const std::string& classPath);
    // "()Z"; false when the host lacks the method.
    static bool jniCommonBoolCall(const std::string& methodName, const std::string& classPath);
    // "()V", for requests the player expects an answer to: a missing method is logged.
    static void loggedVoidCall(const std::string& methodName, const std::string& classPath);
};
