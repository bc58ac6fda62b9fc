#pragma once

#include <vector>

#include "Classes/heroes/HeroManager.h"
#include "Classes/map/MapHost.h"
#include "engine/ui/Widget.h"

class HeroDate;
class HeroInfo;
namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
class TextAtlas;
class TextBMFont;
}

// The heroes of the roster in four lists (all, normal, pierce and magic attack), four to a row,
// and the selected hero's figures, animation, marks and introduction. The lists are built with
// the map and again after every hire; each opening shows the list of all heroes with its first
// hero selected.
class RolePanel {
public:
    static constexpr int kLists = 4;
    static constexpr int kColumns = 4;
    static constexpr float kColumnWidth = 100.0f;
    static constexpr float kRowHeight = 90.0f;

    // Where place k of a list of `buttons` buttons stands (rows counted over all of them).
    static engine::Vec2 placeOf(int k, int buttons);
    static float topOffset(int rows);

    RolePanel(MapHost& map, engine::ui::Widget* bound);

    void initRoleUI();
    // The four lists emptied and filled again from the hero manager, left disabled, no hero selected.
    void rebuildRoleLists();
    // A button of a list's pool, and the k-th hero of a list shown on it.
    engine::ui::Button* createHeroButton();
    void bindHeroButton(int list, engine::ui::Button& button, int k);
    // The list's shown heroes laid out again from their counts.
    void refreshRoleUI(int list);

    void goToRole();
    void clickRoleTab(int index);
    void clickRoleBtn(engine::ui::Button* button);
    // The k-th hero of a list chosen, whether its button is in sight or not.
    void clickRoleHero(int list, int k);
    void closeRolePopBound();
    void callBackCloseRoleBound();

    void roleTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void roleBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    int getShownList() const { return m_nRoleTab; }
    engine::ui::Button* getSelectedButton() const { return m_pBtnRoleTemp; }
    engine::ui::ScrollView* getList(int index) const { return m_pScrolls[index]; }

private:
    HeroDate& heroAt(int list, int k) const;
    void unselectRoleBtn();
    void showRoleHero(const HeroInfo* info);
    void showTypeRelation(int defenseType);
    void showUnit(int heroId, int quality);

    MapHost& m_map;
    engine::ui::Widget* m_pBound;
    engine::ui::ScrollView* m_pScrolls[kLists] = {};
    engine::ui::Button* m_pTabs[kLists] = {};
    engine::ui::TextAtlas* m_pAttackMin = nullptr;
    engine::ui::TextAtlas* m_pAttackMax = nullptr;
    engine::ui::TextAtlas* m_pLife = nullptr;
    engine::ui::Widget* m_pHeroHolder = nullptr;
    engine::ui::TextBMFont* m_pName = nullptr;
    engine::ui::TextBMFont* m_pIntroduction = nullptr;
    engine::ui::ImageView* m_pSignAttack = nullptr;
    engine::ui::ImageView* m_pSignDefense = nullptr;
    engine::ui::ImageView* m_pSignQuality = nullptr;
    engine::ui::ImageView* m_pRelation[3] = {};
    int m_nRoleTab = 0;
    engine::ui::Button* m_pBtnRoleTemp = nullptr;
    // The list and package id of the chosen hero: its button changes as the list scrolls.
    int m_nSelectedList = -1;
    int m_nSelectedHero = -1;
    const HeroDateArray* m_pArrays[kLists] = {};
};
