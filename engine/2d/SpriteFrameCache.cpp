/*
 * Turns sprite sheets into named frames in two passes. Each sheet not loaded yet is first read and
 * parsed and its picture path collected; then the pictures are loaded as one batch and the frames
 * are cut from the cached textures. A sheet is recorded as loaded only once its frames are in, so
 * a failed one is tried again on the next call. All sheets share one name map, where a later frame
 * replaces an earlier one of the same name.
 */
#include "engine/2d/SpriteFrameCache.h"

#include "engine/2d/TextureCache.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/formats/SpriteSheet.h"

namespace engine {

namespace {

// The sheet names its picture relative to its own folder.
std::string pictureBeside(const std::string& sheetPath, const std::string& pictureName)
{
    // The slash is kept: "ui/a.sheet" with "a.png" gives "ui/a.png", while a sheet path without a
    // slash gives "a.png".
    const std::size_t slash = sheetPath.rfind('/');
    return slash == std::string::npos ? pictureName : sheetPath.substr(0, slash + 1) + pictureName;
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetPath)
{
    return addSpriteFramesWithFiles({sheetPath});
}

bool SpriteFrameCache::addSpriteFramesWithFiles(const std::vector<std::string>& sheetPaths)
{
    bool allLoaded = true;
    std::vector<ReadSheet> sheets;
    std::vector<std::string> pictures;
    for (const std::string& path : sheetPaths) {
        if (m_loadedSheets.count(path) != 0) continue;
        std::optional<ReadSheet> read = readSheet(path);
        if (!read) {
            allLoaded = false;
            continue;
        }
        // Copied before the move below, which empties the path in `read`.
        pictures.push_back(read->picturePath);
        sheets.push_back(std::move(*read));
    }
    // Failures are not checked here; addSheet asks for each picture again and reports a missing
    // one.
    TextureCache::getInstance()->addImages(pictures);
    // addSheet stands on the left of && so that it still runs after an earlier sheet has failed.
    for (const ReadSheet& sheet : sheets) allLoaded = addSheet(sheet) && allLoaded;
    return allLoaded;
}

std::optional<SpriteFrameCache::ReadSheet> SpriteFrameCache::readSheet(const std::string& sheetPath)
{
    const std::optional<std::string> text = FileUtils::getInstance()->readFile(sheetPath);
    if (!text) {
        log("SpriteFrameCache: sprite sheet '%s' not found or unreadable", sheetPath.c_str());
        return std::nullopt;
    }
    SpriteSheet sheet = SpriteSheet::parse(*text, sheetPath);
    if (sheet.empty()) return std::nullopt;
    std::string picturePath = pictureBeside(sheetPath, sheet.textureFileName);
    return ReadSheet{sheetPath, std::move(sheet), std::move(picturePath)};
}

bool SpriteFrameCache::addSheet(const ReadSheet& read)
{
    const std::string& sheetPath = read.path;
    const std::string& picturePath = read.picturePath;
    const SpriteSheet& sheet = read.sheet;
    if (m_loadedSheets.count(sheetPath) != 0) return true;  // listed twice
    Texture2D* texture = TextureCache::getInstance()->addImage(picturePath);
    if (!texture) {
        log("SpriteFrameCache: sprite sheet '%s' names the missing picture '%s'", sheetPath.c_str(), picturePath.c_str());
        return false;
    }
    // Frame rectangles are in texture pixels, so another picture size would cut the wrong areas.
    // Checking before the loop keeps a rejected sheet from adding any frame.
    if (texture->getPixelsWide() != sheet.textureWidth || texture->getPixelsHigh() != sheet.textureHeight) {
        log("SpriteFrameCache: sprite sheet '%s' expects a %dx%d picture but '%s' is %dx%d; no frames loaded",
            sheetPath.c_str(), sheet.textureWidth, sheet.textureHeight, picturePath.c_str(), texture->getPixelsWide(),
            texture->getPixelsHigh());
        return false;
    }
    for (const SpriteSheetFrame& f : sheet.frames) {
        const Rect rect(float(f.x), float(f.y), float(f.width), float(f.height));
        addSpriteFrame(SpriteFrame::create(texture, rect, Vec2(f.offsetX, f.offsetY),
                                           Size(float(f.sourceWidth), float(f.sourceHeight))),
                       f.name);
    }
    m_loadedSheets.insert(sheetPath);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame) m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name)
{
    const auto found = m_frames.find(name);
    if (found != m_frames.end()) return found->second.get();
    // insert reports true only for a name not in the set yet, which limits the log to one line per
    // name.
    if (m_reportedMisses.insert(name).second) {
        log("SpriteFrameCache: no sprite frame named '%s'", name.c_str());
    }
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrames()
{
    // Cleared together with the loaded sheets: if those stayed recorded, adding a sheet again
    // would skip it and its frames would stay missing.
    m_frames.clear();
    m_loadedSheets.clear();
    m_reportedMisses.clear();
}

} // namespace engine
