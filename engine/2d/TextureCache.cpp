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
        allRead = entry.second->reloadFromFile() && allRead;
    }
    return allRead;
}

void TextureCache::startDrawWatch()
{
    for (auto& entry : m_textures) entry.second->startDrawWatch();
}

std::size_t TextureCache::releaseUndrawn()
{
    std::size_t released = 0;
    for (auto& entry : m_textures) {
        if (entry.second->wasDrawnSinceWatch()) continue;
        entry.second->releaseMemory();
        ++released;
    }
    return released;
}

std::size_t TextureCache::bytesInMemory() const
{
    std::size_t bytes = 0;
    for (const auto& entry : m_textures) bytes += entry.second->bytesInMemory();
    return bytes;
}

} // namespace engine
