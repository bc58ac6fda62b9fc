#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

class Node;

// Every picture the game loads, kept by the path it was asked for (created on first use, never
// destroyed). Loading is synchronous and goes through FileUtils' search paths.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The cached texture, or the picture loaded now; null (with a log line naming the path) when
    // it is not found or cannot be read.
    Texture2D* addImage(const std::string& path);
    // Loads every picture of the list not cached yet, decoded side by side on the picture
    // decoder's workers and this thread, so that a list takes a fraction of one after the other.
    // What cannot be read is logged and left out, as addImage does.
    void addImages(const std::vector<std::string>& paths);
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
    // (Texture2D::releaseMemory), but for those decoded ahead for a scene still to come
    // (decodeAheadFor, Texture2D::spareDecodeAhead). A released picture stays cached by its name,
    // its size known, and is read again from its file when it is drawn.
    void startDrawWatch();
    // Starts decoding ahead (Texture2D::decodeAhead) the pictures the sprites under `root` show,
    // hidden branches left out: a scene or a layout built while another scene still runs (behind
    // a transition or a loading screen) finds them decoded when it first draws them.
    void decodeAheadFor(const Node* root);
    // How many pictures were released.
    std::size_t releaseUndrawn();
    // The bytes of pixels the cached pictures hold in memory now (not their device textures).
    std::size_t bytesInMemory() const;

private:
    TextureCache();
    static void returnFreedMemory();
    static std::string fullPathOf(const std::string& path);  // empty, with a log line, when not found

    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
};

} // namespace engine
