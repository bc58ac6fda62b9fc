#include "engine/2d/TextureCache.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <memory>

#include "engine/2d/Sprite.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Pixels of one picture from this size up get a mapping of their own from the C library.
constexpr int kOwnMappingBytes = 64 * 1024;

} // namespace

TextureCache* TextureCache::getInstance()
{
    static TextureCache* instance = new TextureCache();
    return instance;
}

TextureCache::TextureCache()
{
#if defined(__GLIBC__)
    // Pictures' pixels are large blocks that come and go with the scenes. Left to itself the C
    // library serves them from its pools once a few have been freed, and the holes they leave keep
    // the process at its highest memory; a mapping of their own is given back whole when let go.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    const std::string fullPath = fullPathOf(path);
    Texture2D* texture = fullPath.empty() ? nullptr : Texture2D::createWithFile(fullPath);
    if (texture) m_textures.emplace(path, texture);
    return texture;
}

void TextureCache::addImages(const std::vector<std::string>& paths)
{
    struct Pending {
        std::string path;
        std::string fullPath;
        std::shared_ptr<PictureDecoder::Job> job;
    };
    std::vector<Pending> pending;
    for (const std::string& path : paths) {
        const bool known = getTextureForKey(path) ||
                           std::any_of(pending.begin(), pending.end(), [&](const Pending& p) { return p.path == path; });
        if (known) continue;
        std::string fullPath = fullPathOf(path);
        if (fullPath.empty()) continue;
        auto job = PictureDecoder::shared().decodeAhead(fullPath, Texture2D::largestSide());
        pending.push_back({path, std::move(fullPath), std::move(job)});
    }
    // From the last: the workers start with the first, and this thread takes over those they have
    // not reached instead of waiting for them.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        Texture2D* texture = Texture2D::createWithDecoded(it->fullPath, PictureDecoder::take(*it->job));
        if (texture) m_textures.emplace(it->path, texture);
    }
}

std::string TextureCache::fullPathOf(const std::string& path)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) log("TextureCache: picture '%s' is not in any search path", path.c_str());
    return fullPath;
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

void TextureCache::decodeAheadFor(const Node* root)
{
    if (!root || !root->isVisible()) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(root)) {
        if (Texture2D* texture = sprite->getTexture()) texture->decodeAhead();
    }
    for (const Node* child : root->getChildren()) decodeAheadFor(child);
}

void TextureCache::startDrawWatch()
{
    for (auto& entry : m_textures) entry.second->startDrawWatch();
}

std::size_t TextureCache::releaseUndrawn()
{
    std::size_t released = 0;
    for (auto& entry : m_textures) {
        if (entry.second->wasDrawnSinceWatch() || entry.second->spareDecodeAhead()) continue;
        entry.second->releaseMemory();
        ++released;
    }
    if (released > 0) returnFreedMemory();
    return released;
}

void TextureCache::returnFreedMemory()
{
#if defined(__GLIBC__)
    // Pixels are large blocks, many decoded on the picture decoder's threads: the C library keeps
    // what they leave free in its pools unless told to hand it back.
    malloc_trim(0);
#endif
}

std::size_t TextureCache::bytesInMemory() const
{
    std::size_t bytes = 0;
    for (const auto& entry : m_textures) bytes += entry.second->bytesInMemory();
    return bytes;
}

} // namespace engine
