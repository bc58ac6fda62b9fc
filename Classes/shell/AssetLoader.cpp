/*
 * Builds the lists of asset paths and hands them to the engine's shared caches, where other code
 * finds them by path or name. loadResSync walks through the groups, one per call, and m_nLoadStep
 * is both the percentage reached and the choice of the next group. The load methods do not touch
 * that counter, so calling one directly repeats its work without moving the progress.
 */
#include "Classes/shell/AssetLoader.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/shell/MusicUtils.h"
#include "engine/2d/Animation.h"
#include "engine/2d/AnimationCache.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"
#include "engine/armature/ArmatureDataManager.h"

namespace {

AssetLoader* s_pInstance = nullptr;

// Folder and file are separate because they can differ: the pikeman's first export is
// Animation/human/pikeman/pikema0.ExportJson.
struct UnitKind {
    const char* folder;
    const char* file;
};

const UnitKind kHumanKinds[] = {
    {"solider", "solider"}, {"archer", "archer"},   {"assassin", "assassin"}, {"wizard", "wizard"},
    {"paladin", "paladin"}, {"pikeman", "pikema"}, {"believer", "believer"},
};
const int kHumanVariants[] = {0, 3, 4, 5};

const char* const kSecretKinds[] = {"dragon", "drake", "gnome", "goblin", "guard", "master", "shooter"};
const int kSecretVariants[] = {0, 4, 5};

const char* const kOtherAnimations[] = {
    "Animation/victory/victory.ExportJson", "Animation/defeat/defeat.ExportJson",
    "Animation/winlose/winlose.ExportJson", "Animation/flag/qizhi.ExportJson",
    "Animation/weapon/jian.ExportJson",     "Animation/battle/kaishi.ExportJson",
    "Animation/door/men.ExportJson",        "Animation/gift/Animation_activity.ExportJson",
};

const char* const kSinglePictures[] = {
    "UI/p0.png",           "UI/p1.png",           "UI/m0.png",              "UI/m1.png",
    "UI/selectCamp.png",   "UI/end.png",          "UI/endfont.png",         "UI/loading0.png",
    "Animation/door/door0.png", "Animation/door/door1.png",
};
const char* const kLatePictures[] = {
    "Animation/shadow.png", "UI/light.png", "new/btn_close.png", "new/receive_dialog.png",
    "new/btn_receive.png",  "new/btn_receive_down.png",
};


// A frame animation of the frames format % 1..count that goes back to the sprite's first picture.
void cacheFrameAnimation(const char* sheet, const char* format, int count, const char* name)
{
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The sheet has to be loaded first, or the lookups by name below would not find its frames.
    frames->addSpriteFramesWithFile(sheet);
    engine::Animation* animation = engine::Animation::create();
    for (int i = 1; i <= count; ++i) {
        char frameName[32];
        // Numbers start at 1 and any leading zeros belong to the format: "y00%d.png" gives
        // y001.png to y005.png. The format must hold exactly one %d, and longer names are cut to
        // 31 characters.
        std::snprintf(frameName, sizeof frameName, format, i);
        // A frame the sheet lacks is skipped, which makes the animation shorter instead of
        // stopping the load.
        if (engine::SpriteFrame* frame = frames->getSpriteFrameByName(frameName)) {
            animation->addSpriteFrame(frame);
        }
    }
    // At 0.08 seconds a frame, the five frames of "yan" last 0.4 seconds and the four of "ss"
    // 0.32.
    animation->setDelayPerUnit(0.08f);
    animation->setRestoreOriginalFrame(true);
    engine::AnimationCache::getInstance()->addAnimation(animation, name);
}

} // namespace

AssetLoader* AssetLoader::getInstance()
{
    if (!s_pInstance) {
        s_pInstance = new AssetLoader();
    }
    return s_pInstance;
}

// Gives up the loader's own reference, so a pointer kept from getInstance must not be used
// afterwards. Only the step counter is lost; the engine's caches are not emptied here.
void AssetLoader::destroyInstance()
{
    if (s_pInstance) {
        s_pInstance->release();
        s_pInstance = nullptr;
    }
}

int AssetLoader::loadResSync()
{
    // Each case does its work and then names the next case, giving 0, 20, 40, 50, 60, 80, 100 over
    // six calls. Every value stored must be a case label or 100: any other would land in default
    // and stay there, and the progress would never finish.
    switch (m_nLoadStep) {
    case 0:
        LoadAnimation();
        m_nLoadStep = 20;
        break;
    case 20:
        MusicUtils::shareMusicUtil()->loadRes();
        m_nLoadStep = 40;
        break;
    case 40:
        // No work is done at this step; it only moves the progress from 40 to 50.
        m_nLoadStep = 50;
        break;
    case 50:
        LoadAnim();
        m_nLoadStep = 60;
        break;
    case 60:
        loadBg();
        m_nLoadStep = 80;
        break;
    case 80:
        loadMapCity();
        m_nLoadStep = 100;
        break;
    default:
        break;
    }
    return m_nLoadStep;
}

void AssetLoader::LoadAnimation()
{
    cacheFrameAnimation("Animation/11.plist", "y00%d.png", 5, "yan");
    cacheFrameAnimation("Animation/22.plist", "ss0%d.png", 4, "ss");
}

// Every export of the step at once, so that their pictures are decoded side by side.
void AssetLoader::LoadAnim()
{
    // 21 secret, 28 human and 8 other exports make 57 paths in one request.
    std::vector<std::string> paths = secretAnimations();
    const std::vector<std::string> human = humanAnimations();
    paths.insert(paths.end(), human.begin(), human.end());
    paths.insert(paths.end(), std::begin(kOtherAnimations), std::end(kOtherAnimations));
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfos(paths);
}

// Loads the human exports alone; loadResSync does not come through here, as LoadAnim takes the
// same list together with the others.
void AssetLoader::loadAnimHuman()
{
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfos(humanAnimations());
}

void AssetLoader::loadAnimSecret()
{
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfos(secretAnimations());
}

std::vector<std::string> AssetLoader::humanAnimations()
{
    std::vector<std::string> paths;
    for (const UnitKind& kind : kHumanKinds) {
        // Seven kinds with four variants each. A new variant number applies to every kind, so all
        // seven need an export for it.
        for (int variant : kHumanVariants) {
            paths.push_back(std::string("Animation/human/") + kind.folder + "/" + kind.file + std::to_string(variant) +
                            ".ExportJson");
        }
    }
    return paths;
}

std::vector<std::string> AssetLoader::secretAnimations()
{
    std::vector<std::string> paths;
    for (const char* kind : kSecretKinds) {
        for (int variant : kSecretVariants) {
            paths.push_back(std::string("Animation/secret/") + kind + "/" + kind + std::to_string(variant) + ".ExportJson");
        }
    }
    return paths;
}

// Gathers 6 scenes, 10 single pictures, 4 dragons and 6 late pictures, 26 in all, for one
// addImages call.
void AssetLoader::loadBg()
{
    std::vector<std::string> paths;
    for (int i = 0; i <= 5; ++i) {
        paths.push_back("UI/scene" + std::to_string(i) + ".png");
    }
    paths.insert(paths.end(), std::begin(kSinglePictures), std::end(kSinglePictures));
    for (int i = 0; i <= 3; ++i) {
        paths.push_back("Animation/door/dragon" + std::to_string(i) + ".png");
    }
    paths.insert(paths.end(), std::begin(kLatePictures), std::end(kLatePictures));
    engine::TextureCache::getInstance()->addImages(paths);
}

void AssetLoader::loadMapCity()
{
    std::vector<int> ids{9999};
    // The upper bound is included: 1000 to 1140 in tens is 15 ids, 16 with 9999. Each id has two
    // pictures, such as Map/1000-x.png and Map/1000.png, so 32 are requested.
    for (int id = 1000; id <= 1140; id += 10) {
        ids.push_back(id);
    }
    std::vector<std::string> paths;
    for (int id : ids) {
        paths.push_back("Map/" + std::to_string(id) + "-x.png");
    }
    for (int id : ids) {
        paths.push_back("Map/" + std::to_string(id) + ".png");
    }
    engine::TextureCache::getInstance()->addImages(paths);
}
