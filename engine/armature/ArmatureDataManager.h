#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/armature/PoseTable.h"
#include "engine/formats/ArmatureData.h"

namespace engine {

// Every armature export loaded so far (created on first use, never destroyed). Adding an export
// reads it once, adds the sprite sheets it names to the sprite-frame cache and its plain pictures
// to the texture cache, and keeps its armatures by name for `Armature::create`.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    // Synchronous. False when the export is missing or damaged (the reader has logged why); an
    // export already added is not read again.
    bool addArmatureFileInfo(const std::string& exportPath);
    // The same for every export of the list, the pictures of all of them decoded side by side
    // (TextureCache::addImages); false when any export was missing or damaged.
    bool addArmatureFileInfos(const std::vector<std::string>& exportPaths);
    // Null when no export added so far has an armature of that name.
    const ArmatureData* getArmatureData(const std::string& armatureName) const;
    // The armature with the placements its nodes share; null like getArmatureData.
    std::shared_ptr<PoseTable> getPoseTable(const std::string& armatureName) const;
    bool hasLoaded(const std::string& exportPath) const { return m_loadedFiles.count(exportPath) != 0; }
    // Forgets every armature (nodes made earlier keep what they use alive).
    void removeAll();

private:
    ArmatureDataManager() = default;
    void loadPictures(const std::vector<std::pair<std::string, std::shared_ptr<const ArmatureFileData>>>& files);
    void addArmatures(const std::string& exportPath, const std::shared_ptr<const ArmatureFileData>& file);

    std::unordered_map<std::string, std::shared_ptr<PoseTable>> m_armatures;
    std::set<std::string> m_loadedFiles;
};

} // namespace engine
