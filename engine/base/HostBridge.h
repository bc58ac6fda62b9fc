#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <variant>

namespace engine {

// The host's static methods, as the game sees them: looked up by class path, method name and a
// signature in the host's notation ("()V", "()Z", "(Ljava/lang/String;Ljava/lang/String;)V").
// The platform registers what its host offers; a lookup of anything else fails, which the
// game treats as "this host has no such method".
class HostBridge {
public:
    using VoidMethod = std::function<void()>;
    using BoolMethod = std::function<bool()>;
    using StringPairMethod = std::function<void(const std::string&, const std::string&)>;
    using Method = std::variant<VoidMethod, BoolMethod, StringPairMethod>;

    static HostBridge* getInstance();

    void registerMethod(const std::string& classPath, const std::string& name, const std::string& signature,
                        Method method);
    void unregisterAll();

    // The method, or null when the host has none with this class, name and signature.
    const Method* findStaticMethod(const std::string& classPath, const std::string& name,
                                   const std::string& signature) const;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, Method> m_methods;
};

} // namespace engine
