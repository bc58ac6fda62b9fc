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
    // Pictures go out of memory when no scene draws them: the director starts a watch when a
    // scene has come in and, once it has drawn a frame, releases every picture not drawn since
    // (Texture2D::releaseMemory). A released picture stays cached by its name, its size known, and
    // is read again from its file when it is drawn.
    void startDrawWatch();
    // How many pictures were released.
    std::size_t releaseUndrawn();
    // The bytes of pixels the cached pictures hold in memory now (not their device textures).
    std::size_t bytesInMemory() const;

private:
    TextureCache() = default;

    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
};

} // namespace engine
