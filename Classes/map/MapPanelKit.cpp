/*
 * Helpers for the map's panels: pop-up animations, icon names, star rows, graying, hero texts and
 * sounds. They keep no state of their own and work on the widgets they are handed and the tables
 * they look up.
 */
#include "Classes/map/MapPanelKit.h"

#include "Classes/data/DBSchema.h"
#include "Classes/data/Tables.h"
#include "Classes/shell/MusicUtils.h"
#include "engine/2d/ShaderCache.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

using engine::ui::Widget;

void MapPanelKit::openPopup(Widget* popup)
{
    // A closing animation may still be running; left alone it would go on shrinking the pop-up and
    // then call its closed callback.
    popup->stopAllActions();
    popup->setEnabled(true);
    popup->setScale(0.8f);
    popup->setVisible(true);
    popup->runAction(engine::ScaleTo::create(kPopupSeconds, 1.0f));
}

// Nothing here hides or disables the pop-up: it ends at a tenth of its size, and what follows is
// up to the callback, which runs after the shrinking.
void MapPanelKit::closePopup(Widget* popup, std::function<void()> closed)
{
    popup->stopAllActions();
    popup->setScale(1.0f);
    popup->runAction(engine::Sequence::create(engine::ScaleTo::create(kPopupSeconds, 0.1f),
                                              engine::CallFunc::create(std::move(closed))));
}

std::string MapPanelKit::attackIcon(int attackType)
{
    switch (attackType) {
    case 1: return "preScene/icon_pierce.png";
    case 2: return "preScene/icon_normal.png";
    case 3: return "preScene/icon_magic.png";
    default: return "";
    }
}

std::string MapPanelKit::defenseIcon(int defenseType)
{
    switch (defenseType) {
    case 1: return "preScene/icon_fabric.png";
    case 2: return "preScene/icon_leather.png";
    case 3: return "preScene/icon_heavy.png";
    default: return "";
    }
}

// With count 8 and filled 3, indexes 0 to 2 get star0 and 3 to 7 get star1; an index without a
// widget is skipped.
void MapPanelKit::setStars(Widget* parent, const std::string& prefix, int count, int filled)
{
    for (int i = 0; i < count; ++i) {
        if (auto* star = engine::ui::Helper::seekWidgetByName<engine::ui::ImageView>(parent, prefix + std::to_string(i))) {
            star->loadTexture(i < filled ? "levelScene/star0.png" : "levelScene/star1.png",
                              engine::ui::TextureResType::PLIST);
        }
    }
}

void MapPanelKit::setGray(Widget* widget, bool gray)
{
    widget->setShaderProgram(engine::ShaderCache::getInstance()->getProgram(
        gray ? engine::ShaderCache::kPositionTextureGray : engine::ShaderCache::kPositionTextureColor));
}

// Ids are compared as text because the rows hold strings. An unknown hero and a missing column
// both give an empty string.
std::string MapPanelKit::heroText(int heroId, const char* column)
{
    const std::string id = std::to_string(heroId);
    for (const RowMap& row : Tables::getTables()->m_vecHeroBasic) {
        const auto found = row.find(DBSchema::HeroBasic::kId);
        if (found != row.end() && found->second == id) {
            const auto value = row.find(column);
            return value == row.end() ? std::string() : value->second;
        }
    }
    return std::string();
}

// Quality 4 appends 4, while quality 2 appends 0, as does any other value outside 3 to 5.
std::string MapPanelKit::unitAnimationName(int heroId, int quality)
{
    return heroText(heroId, DBSchema::HeroBasic::kName) + std::to_string(quality >= 3 && quality <= 5 ? quality : 0);
}

void MapPanelKit::playSound(const char* path)
{
    MusicUtils::shareMusicUtil()->playSound(path);
}
