/*
 * Starts the map scene straight from a launch and gives tests small helpers to tap a city, read a
 * label, count close sounds and see which screen is in front. SetUp stores the teaching picture as
 * already seen, so a test that wants it calls teachingPicture(true) before enterMap. enterMap
 * boots the game if needed and loads the three animation files before the scene is started. The
 * helpers look at the running scene, so they belong after enterMap.
 */
#pragma once

#include <algorithm>
#include <string>

#include "Classes/map/MapScene.h"
#include "Classes/shell/MenuScene.h"
#include "engine/2d/Scene.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "support/GameFixture.h"
#include "support/UiExpect.h"

// The map scene entered straight from a launch, for the tests of its keys and options.
class MapFixture : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        teachingPicture(false);
    }

    void teachingPicture(bool shown)
    {
        engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", shown);
        engine::UserDefault::getInstance()->flush();
    }

    void enterMap()
    {
        // A test that has booted the game itself, to change its state first, keeps that state
        // here.
        if (!isBooted()) boot();
        for (const char* path : {"Animation/flag/qizhi.ExportJson", "Animation/weapon/jian.ExportJson",
                                 "Animation/gift/Animation_activity.ExportJson"}) {
            engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
        }
        startAt([] { return MapScene::scene(); });
        ASSERT_NE(map(), nullptr);
    }

    MapScene* map() const
    {
        engine::Scene* scene = runningScene();
        // The scene's first child decides: the cast gives null when something other than the map
        // is in front.
        return scene && !scene->getChildren().empty() ? dynamic_cast<MapScene*>(scene->getChildren().front()) : nullptr;
    }
    bool onTheMenu() const
    {
        engine::Scene* scene = runningScene();
        return scene && !scene->getChildren().empty() && dynamic_cast<MenuScene*>(scene->getChildren().front());
    }
    void tapCity(int levelId)
    {
        auto* scroll = ui().findAs<engine::ui::ScrollView>("map");
        ASSERT_NE(scroll, nullptr);
        auto* city = dynamic_cast<engine::ui::Widget*>(scroll->getChildByTag(levelId));
        ASSERT_TRUE(city && city->isShownAndEnabled());
        ASSERT_TRUE(passes(ui().tapAt(city->getWorldCenter())));
    }
    std::string label(const std::string& path)
    {
        if (auto* atlas = ui().findAs<engine::ui::TextAtlas>(path)) return atlas->getString();
        if (auto* font = ui().findAs<engine::ui::TextBMFont>(path)) return font->getString();
        // A path that finds neither kind of label gives this marker, so a failed comparison names
        // the path.
        return "<hidden " + path + ">";
    }
    std::string speedLabel() { return label("btn_month/fnt_speed"); }
    std::size_t closeSounds() const
    {
        const auto played = effectsPlayed();
        return static_cast<std::size_t>(std::count(played.begin(), played.end(), "Sound/close_btn.mp3"));
    }
};
