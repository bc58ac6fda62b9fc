/*
 * Loads armature exports and files their armatures by name, each wrapped in a `PoseTable` that is
 * shared by whoever asks for that name. An export is read into one shared block of data, its
 * pictures are put in the sprite-frame and texture caches, and then one table per armature is
 * registered. Lookups are plain searches by name that give null for an unknown one, so an export
 * has to be added before its armatures can be found.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/formats/ArmatureReader.h"

namespace engine {

ArmatureDataManager* ArmatureDataManager::getInstance()
{
    static ArmatureDataManager* instance = new ArmatureDataManager();
    return instance;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& exportPath)
{
    if (hasLoaded(exportPath)) {
        return true;
    }
    auto file = std::make_shared<const ArmatureFileData>(ArmatureReader::readFile(exportPath));
    if (file->empty()) {
        return false;
    }
    // Recorded only after a successful read, so an export that failed is tried again on the next
    // call.
    m_loadedFiles.insert(exportPath);
    loadPictures(*file);
    for (const ArmatureData& armature : file->armatures) {
        // Aliases the file, so that nodes made from the armature keep the file alive.
        auto poses = std::make_shared<PoseTable>(std::shared_ptr<const ArmatureData>(file, &armature));
        const auto [at, added] = m_armatures.emplace(armature.name, std::move(poses));
        if (!added) {
            log("ArmatureDataManager: %s defines the armature \"%s\" again; the first one is kept",
                exportPath.c_str(), armature.name.c_str());
        }
    }
    return true;
}

void ArmatureDataManager::loadPictures(const ArmatureFileData& file)
{
    for (const std::string& sheet : file.sheets) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
    for (const ArmatureData& armature : file.armatures) {
        for (const ArmatureBone& bone : armature.bones) {
            for (const ArmatureDisplay& display : bone.displays) {
                if (!display.file.empty()) {
                    TextureCache::getInstance()->addImage(display.file);
                }
            }
        }
    }
}

const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& armatureName) const
{
    const auto found = m_armatures.find(armatureName);
    // A borrowed pointer into the export's data: after `removeAll()` it stays valid only while
    // something else still shares that data.
    return found == m_armatures.end() ? nullptr : &found->second->armature();
}

std::shared_ptr<PoseTable> ArmatureDataManager::getPoseTable(const std::string& armatureName) const
{
    const auto found = m_armatures.find(armatureName);
    return found == m_armatures.end() ? nullptr : found->second;
}

void ArmatureDataManager::removeAll()
{
    // The pictures stay in their caches. With the paths forgotten as well, adding the same export
    // again reads it anew and builds fresh tables.
    m_armatures.clear();
    m_loadedFiles.clear();
}

} // namespace engine
