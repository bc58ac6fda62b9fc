/*
 * Turns armature exports into named, shared pose tables. Adding exports runs in three passes: each
 * file not yet loaded is parsed, the pictures of the whole batch go to the sprite-frame and
 * texture caches, and then a table is registered per armature. Lookups read that name map, while a
 * separate set of loaded paths decides what gets parsed again.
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
    return addArmatureFileInfos({exportPath});
}

// One bad export does not stop the rest: it turns the result false and the loop goes on. Its path
// is not recorded, so a later call tries it again.
bool ArmatureDataManager::addArmatureFileInfos(const std::vector<std::string>& exportPaths)
{
    bool allRead = true;
    std::vector<std::pair<std::string, std::shared_ptr<const ArmatureFileData>>> files;
    for (const std::string& path : exportPaths) {
        if (hasLoaded(path)) continue;
        auto file = std::make_shared<const ArmatureFileData>(ArmatureReader::readFile(path));
        if (file->empty()) {
            allRead = false;
            continue;
        }
        // Recorded inside the loop, so a path listed twice in one call is read once.
        m_loadedFiles.insert(path);
        files.emplace_back(path, std::move(file));
    }
    loadPictures(files);
    for (const auto& [path, file] : files) addArmatures(path, file);
    return allRead;
}

void ArmatureDataManager::addArmatures(const std::string& exportPath, const std::shared_ptr<const ArmatureFileData>& file)
{
    for (const ArmatureData& armature : file->armatures) {
        // Aliases the file, so that nodes made from the armature keep the file alive.
        auto poses = std::make_shared<PoseTable>(std::shared_ptr<const ArmatureData>(file, &armature));
        // emplace leaves an existing entry alone, so nodes already sharing that table are
        // unaffected.
        const auto [at, added] = m_armatures.emplace(armature.name, std::move(poses));
        if (!added) {
            log("ArmatureDataManager: %s defines the armature \"%s\" again; the first one is kept",
                exportPath.c_str(), armature.name.c_str());
        }
    }
}

void ArmatureDataManager::loadPictures(const std::vector<std::pair<std::string, std::shared_ptr<const ArmatureFileData>>>& files)
{
    std::vector<std::string> sheets;
    std::vector<std::string> pictures;
    for (const auto& entry : files) {
        const ArmatureFileData& file = *entry.second;
        sheets.insert(sheets.end(), file.sheets.begin(), file.sheets.end());
        for (const ArmatureData& armature : file.armatures) {
            for (const ArmatureBone& bone : armature.bones) {
                for (const ArmatureDisplay& display : bone.displays) {
                    if (!display.file.empty()) pictures.push_back(display.file);
                }
            }
        }
    }
    SpriteFrameCache::getInstance()->addSpriteFramesWithFiles(sheets);
    TextureCache::getInstance()->addImages(pictures);
}

// The pointer stays good while something holds the table; getPoseTable shares ownership instead.
const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& armatureName) const
{
    const auto found = m_armatures.find(armatureName);
    return found == m_armatures.end() ? nullptr : &found->second->armature();
}

std::shared_ptr<PoseTable> ArmatureDataManager::getPoseTable(const std::string& armatureName) const
{
    const auto found = m_armatures.find(armatureName);
    return found == m_armatures.end() ? nullptr : found->second;
}

void ArmatureDataManager::removeAll()
{
    // Both go together: with the paths left behind, adding an export again would skip it and its
    // armatures would stay unknown.
    m_armatures.clear();
    m_loadedFiles.clear();
}

} // namespace engine
