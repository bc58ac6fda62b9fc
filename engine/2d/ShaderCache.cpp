/*
 * Looks up a key among two built-in records, whose addresses stay valid because the single
 * instance is never deleted.
 */
#include "engine/2d/ShaderCache.h"

#include "engine/base/Log.h"

namespace engine {

ShaderCache* ShaderCache::getInstance()
{
    static ShaderCache* instance = new ShaderCache();
    return instance;
}

const ShaderCache::Program* ShaderCache::getProgram(const std::string& key) const
{
    if (key == m_color.key) return &m_color;
    if (key == m_gray.key) return &m_gray;
    log("ShaderCache: no shader program named '%s'", key.c_str());
    return nullptr;
}

} // namespace engine
