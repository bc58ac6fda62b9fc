/*
 * Keeps a table of callable methods keyed by class path, name and signature together, so overloads
 * that differ only in signature stay separate.
 */
#include "engine/base/HostBridge.h"

namespace engine {

HostBridge* HostBridge::getInstance()
{
    static HostBridge s_instance;
    return &s_instance;
}

void HostBridge::registerMethod(const std::string& classPath, const std::string& name, const std::string& signature,
                                Method method)
{
    // Registering the same key again replaces the earlier method.
    m_methods[Key(classPath, name, signature)] = std::move(method);
}

void HostBridge::unregisterAll()
{
    m_methods.clear();
}

const HostBridge::Method* HostBridge::findStaticMethod(const std::string& classPath, const std::string& name,
                                                       const std::string& signature) const
{
    const auto found = m_methods.find(Key(classPath, name, signature));
    // The pointer leads into the map and dangles after unregisterAll().
    return found == m_methods.end() ? nullptr : &found->second;
}

} // namespace engine
