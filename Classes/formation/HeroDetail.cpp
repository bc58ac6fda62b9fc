/*
 * Shows one hero's numbers, kind signs and figure, and moves the selected frame from the button
 * that had it to the new one. show serves a button directly; showListHero goes through it when the
 * list hero has a button, and otherwise fills the panel from a record made for the package id. As
 * lists rebind their buttons, bindListButton keeps m_pShown on the button that now carries the
 * chosen hero. m_pShown may be null while the panel still shows someone.
 */
#include "Classes/formation/HeroDetail.h"

#include <cstdio>
#include <string>

#include "Classes/battle/ArmatureSprite.h"
#include "Classes/data/DBHelper.h"
#include "Classes/heroes/HeroFrame.h"
#include "Classes/heroes/HeroInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "layout/LayoutNames.h"

namespace BoardUi = layout::BattleScene;

using engine::ui::Helper;
using engine::ui::ImageView;
using engine::ui::TextAtlas;
using engine::ui::TextureResType;

namespace {

constexpr const char* kDefenseIcons[3] = {"preScene/icon_fabric.png", "preScene/icon_leather.png",
                                          "preScene/icon_heavy.png"};
// Indexed by kind less one, so attack kind 1 is pierce and 2 is normal. The roster tabs put normal
// before pierce, so a tab number must not be used as a kind.
constexpr const char* kAttackIcons[3] = {"preScene/icon_pierce.png", "preScene/icon_normal.png",
                                         "preScene/icon_magic.png"};

void showNumber(engine::ui::Widget* package, const char* name, int number)
{
    if (auto* label = Helper::seekWidgetByName<TextAtlas>(package, name)) {
        label->setString(std::to_string(number));
    }
}

// Kinds run from 1 to 3; a sign keeps its picture for any other.
void showKind(engine::ui::Widget* package, const char* name, const char* const (&icons)[3], int kind)
{
    if (auto* sign = Helper::seekWidgetByName<ImageView>(package, name); sign && kind >= 1 && kind <= 3) {
        sign->loadTexture(icons[kind - 1], TextureResType::PLIST);
    }
}

} // namespace

HeroDetail::HeroDetail(engine::ui::Widget* package, engine::ui::Widget* figurePanel)
    : m_pPackage(package), m_pFigurePanel(figurePanel)
{
}

void HeroDetail::show(engine::ui::Button* button)
{
    if (!button) {
        return;
    }
    // The old button loses its frame while m_pShown still points to it. When the same button is
    // shown again, it is drawn plain here and selected again below.
    unselectShown();
    forgetListHero();
    const auto* hero = static_cast<HeroInfo*>(button->getUserObject());
    button->loadTextureNormal(HeroFrame::pictureOf(hero->getQuality(), true), TextureResType::PLIST);
    showHero(*hero);
    m_pShown = button;
}

void HeroDetail::showListHero(int list, int packageId, engine::ui::Button* button)
{
    if (button) {
        show(button);
    } else {
        // A hero with none left to place has no button, yet the panel shows it all the same.
        unselectShown();
        m_pShown = nullptr;
        HeroInfo* hero = HeroInfo::create();
        hero->initVariable(packageId);
        showHero(*hero);
    }
    // Set last, because show clears both fields through forgetListHero.
    m_nList = list;
    m_nPackage = packageId;
}

bool HeroDetail::bindListButton(int list, int packageId, engine::ui::Button& button)
{
    const bool chosen = list == m_nList && packageId == m_nPackage;
    if (chosen) {
        // Only the pointer moves here; the returned value tells the caller whether the button is
        // to wear the selected frame.
        m_pShown = &button;
    } else if (m_pShown == &button) {
        m_pShown = nullptr;  // the chosen hero scrolled away; its button shows another now
    }
    return chosen;
}

void HeroDetail::forgetListHero()
{
    m_nList = -1;
    m_nPackage = -1;
}

void HeroDetail::forget()
{
    // The old button is not redrawn, unlike in unselectShown, so this can be called when that
    // button is about to go.
    m_pShown = nullptr;
    forgetListHero();
}

void HeroDetail::unselectShown()
{
    if (!m_pShown) {
        return;
    }
    const auto* shown = static_cast<HeroInfo*>(m_pShown->getUserObject());
    // A quality of -1 marks an empty record, as when the hero has left the shown slot; there is no
    // hero frame to go back to, so the picture stays.
    if (shown->getQuality() != -1) {
        m_pShown->loadTextureNormal(HeroFrame::pictureOf(shown->getQuality(), false), TextureResType::PLIST);
    }
}

void HeroDetail::showHero(const HeroInfo& hero)
{
    showNumber(m_pPackage, BoardUi::life_vlues, hero.getLife());
    showNumber(m_pPackage, BoardUi::attack_values, hero.getAttackMin());
    showNumber(m_pPackage, BoardUi::AtlasLabel_27, hero.getAttackMax());
    showKind(m_pPackage, BoardUi::sign_denfense, kDefenseIcons, hero.getTypeDefense());
    showKind(m_pPackage, BoardUi::sign_attack, kAttackIcons, hero.getTypeAttack());
    showFigure(hero.getHeroID(), hero.getQuality());
}

// From the third quality on, a hero has a figure of its quality; below, the plain one.
void HeroDetail::showFigure(int heroId, int quality)
{
    // Cleared before the new figure is made, so a hero whose figure can't be created leaves the
    // panel empty and not with the previous hero's figure.
    m_pFigurePanel->removeAllChildrenWithCleanup(true);
    char name[64];
    // The quality is appended to the hero's animation name: quality 4 ends it in 4, while quality
    // 2 ends it in 0. The buffer holds 63 characters, and snprintf cuts off anything longer.
    std::snprintf(name, sizeof name, "%s%d", DBHelper::getHeroAnimNameByHeroId(heroId).c_str(), quality > 2 ? quality : 0);
    if (ArmatureSprite* figure = ArmatureSprite::create(name)) {
        figure->setScale(0.8f);
        figure->setPosition(50, -20);
        m_pFigurePanel->addChild(figure);
    }
}
