/*
 * Redraws an existing list button for one hero: the frame, quality mark, portrait and numbers are
 * replaced in place, so the same button can serve another hero later.
 */
#include "Classes/heroes/HeroListButton.h"

#include <string>

#include "Classes/heroes/HeroFrame.h"
#include "Classes/heroes/HeroInfo.h"
#include "Classes/shell/QualityMark.h"
#include "Classes/state/GameConst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

using engine::ui::TextureResType;

void HeroListButton::show(engine::ui::Button& button, const HeroInfo& hero, bool chosen, int count)
{
    button.loadTextureNormal(HeroFrame::pictureOf(hero.getQuality(), chosen), TextureResType::PLIST);
    QualityMark::show(&button, hero.getQuality());
    // The cast gives null both for a missing child and for one of another type, so a button built
    // without a portrait, value or count still gets the parts it has.
    if (auto* portrait = dynamic_cast<engine::ui::ImageView*>(button.getChildByTag(kPortraitTag))) {
        portrait->loadTexture(GameConst::shareConst()->getStringByHeroId(hero.getHeroID(), hero.getQuality()),
                              TextureResType::PLIST);
    }
    if (auto* value = dynamic_cast<engine::ui::TextAtlas*>(button.getChildByTag(kValueTag))) {
        value->setString(std::to_string(hero.getBattleValue()));
    }
    if (auto* label = dynamic_cast<engine::ui::TextAtlas*>(engine::ui::Helper::findWidgetByName(&button, kCountName))) {
        label->setString(std::to_string(count));
    }
}
