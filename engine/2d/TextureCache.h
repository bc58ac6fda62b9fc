#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

// Every picture the game loads, kept by the path it was asked for (created on first use, never
// destroyed). Loading is synchronous and goes through FileUtils' search paths.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The cached texture, or the picture loaded now; null (with a log line naming the path) when
    // it is not found or cannot be read.
    Texture2D* addImage(const std::string& path);
    // Only looks: null when the path was never loaded.
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    // Reads every cached picture again from its file; false when any could not be read (those keep
    // their old pixels).
    bool reloadAllTextures();
    std::size_t getTextureCount() const { return m_textures.size(); }

private:
    TextureCache() = default;

    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
};

} // namespace engine
