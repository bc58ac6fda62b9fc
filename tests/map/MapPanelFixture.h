#pragma once

#include <string>

#include "Classes/map/MapScene.h"
#include "Classes/shell/AssetLoader.h"
#include "engine/2d/Scene.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "support/GameFixture.h"
#include "support/UiExpect.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

// The map with its panels as a returning player meets it (the teaching picture seen), the unit
// animations loaded as the menu loads them, driven through the UI test driver.
class MapPanelFixture : public GameFixture {
protected:
    // Frames a pop-up's opening or closing scale takes, with room.
    static constexpr int kPopupFrames = 10;

    void SetUp() override
    {
        GameFixture::SetUp();
        engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", false);
        engine::UserDefault::getInstance()->flush();
    }

    // `gameSql` changes the game data after the launch has copied the shipped file in.
    void enterMap(const std::string& gameSql = "")
    {
        if (!isBooted()) {
            boot();
        }
        if (!gameSql.empty()) {
            execOnGame(gameSql);
        }
        AssetLoader::getInstance()->LoadAnimation();
        AssetLoader::getInstance()->loadAnimHuman();
        for (const char* path : {"Animation/flag/qizhi.ExportJson", "Animation/weapon/jian.ExportJson",
                                 "Animation/gift/Animation_activity.ExportJson"}) {
            engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path);
        }
        startAt([] { return MapScene::scene(); });
        ASSERT_NE(map(), nullptr);
        ui().advanceFrames(2);  // past the first frame's check of pending events
    }

    MapScene* map() const
    {
        engine::Scene* scene = runningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<MapScene*>(scene->getChildren().front()) : nullptr;
    }
    std::string label(const std::string& path)
    {
        if (auto* atlas = ui().findAs<engine::ui::TextAtlas>(path)) return atlas->getString();
        if (auto* font = ui().findAs<engine::ui::TextBMFont>(path)) return font->getString();
        return "<no label " + path + ">";
    }
    // A tap on a city's button, where the map shows it.
    void tapCity(int levelId)
    {
        auto* scroll = ui().findAs<engine::ui::ScrollView>(MapUi::map);
        ASSERT_NE(scroll, nullptr);
        auto* city = dynamic_cast<engine::ui::Widget*>(scroll->getChildByTag(levelId));
        ASSERT_TRUE(city && city->isShownAndEnabled()) << "city " << levelId;
        ASSERT_TRUE(passes(ui().tapAt(city->getWorldCenter()))) << "city " << levelId;
    }
    void tapAndSettle(const std::string& path)
    {
        ASSERT_TRUE(passes(ui().tap(path))) << path;
        ui().advanceFrames(kPopupFrames);
    }
    bool cardShown() const { return map()->getMsgBound()->isVisible(); }
};
