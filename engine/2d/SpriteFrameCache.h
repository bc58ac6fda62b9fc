#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/2d/SpriteFrame.h"
#include "engine/base/RefPtr.h"
#include "engine/formats/SpriteSheet.h"

namespace engine {

// Every named frame of the sprite sheets loaded so far (created on first use, never destroyed).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Reads a sheet (docs/formats/sprite-sheet.md) through the search paths and loads the atlas
    // picture it names through the texture cache. A sheet already loaded is not read again. False
    // (with a log line naming the file) when the sheet or its picture is missing or damaged; then
    // no frame of it is added.
    bool addSpriteFramesWithFile(const std::string& sheetPath);
    // The same for every sheet of the list, their pictures decoded side by side
    // (TextureCache::addImages); false when any could not be loaded.
    bool addSpriteFramesWithFiles(const std::vector<std::string>& sheetPaths);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no such frame; the first miss of each name is logged.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    struct ReadSheet {
        std::string path;
        SpriteSheet sheet;
        std::string picturePath;
    };
    // Null (with a log line) when the sheet is missing or damaged.
    static std::optional<ReadSheet> readSheet(const std::string& sheetPath);
    bool addSheet(const ReadSheet& read);

    std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::set<std::string> m_loadedSheets;
    std::set<std::string> m_reportedMisses;
};

} // namespace engine
