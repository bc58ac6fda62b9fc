/*
 * Loads each picture once per path and shares the texture; the lookup comes first, then the file
 * search, then the load.
 */
#include "engine/2d/TextureCache.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

TextureCache* TextureCache::getInstance()
{
    static TextureCache* instance = new TextureCache();
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        log("TextureCache: picture '%s' is not in any search path", path.c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithFile(fullPath);
    // Stored under the requested path, not the full one, because the lookup above uses that. A
    // failed load is not stored, so the next request tries again.
    if (texture) m_textures.emplace(path, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const
{
    const auto found = m_textures.find(path);
    return found == m_textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& path)
{
    m_textures.erase(path);
}

void TextureCache::removeAllTextures()
{
    m_textures.clear();
}

bool TextureCache::reloadAllTextures()
{
    bool allRead = true;
    for (auto& entry : m_textures) {
        // The reload stands left of && so that it runs for every texture; the other way round, the
        // first failure would skip the rest.
        allRead = entry.second->reloadFromFile() && allRead;
    }
    return allRead;
}

} // namespace engine
