#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/formation/FormationBoard.h"
#include "Classes/heroes/HeroListButton.h"
#include "Classes/shell/CardMessage.h"
#include "engine/2d/Layer.h"
#include "Classes/data/DBHelper.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
class Sprite;
class LayerColor;
namespace ui {
class Button;
class ImageView;
class RecyclingList;
class ScrollView;
class TextAtlas;
class UiLayer;
}
}

// The formation board between the map and a battle: the player's 20 slots beside a preview of
// the enemy's, the roster panel sliding in from the right with its four lists, drags from the
// lists and between slots through a ghost that follows the finger, lane sums, the automatic
// formation and the clear button, start (every lane filled) and back. Every slot and list button
// is drawn from what the board holds now (FormationBoard).
class BattleScene : public engine::Layer {
public:
    // Child tags of a slot button and of a list button.
    static constexpr int kPortraitTag = HeroListButton::kPortraitTag;
    static constexpr int kValueTag = HeroListButton::kValueTag;
    static constexpr int kPlateTag = 40002;
    static constexpr int kSmokeTag = 40003;
    static constexpr int kFirstHeroTag = 15;
    static constexpr int kFirstEnemyTag = 47;

    static engine::Scene* scene();
    static BattleScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyBackClicked() override;

    const FormationBoard& board() const { return *m_pBoard; }
    POP_SELECT_STATUS getPopStatus() const { return m_ePopStatus; }
    bool isPackageClosed() const { return m_bPackageClosed; }
    engine::ui::Button* getForceHero() const { return m_pForceHero; }

private:
    bool initLayoutUI();
    void createHeroBound();
    void createEnemyBound();
    void createSuppend();
    void addSlotChildren(engine::ui::Button* slot, bool enemy);
    void createPopBound();
    static std::string listButtonName(int packageId);
    engine::ui::RecyclingList* listRows(int list) const;
    engine::ui::Button* makeListButton();
    // Shows the k-th hero of the list on a button from the list's pool.
    void bindListButton(int list, engine::ui::Button& button, int k);
    void refreshPopBound();
    void setPopStaus(POP_SELECT_STATUS status);
    engine::ui::ScrollView* getCurrentScrollView(POP_SELECT_STATUS status) const;
    void sortEnemyQueueByLevel();
    void sortEnemyQueueByTask();

    void drawSlot(int slot);
    void drawAllSlots();
    void drawHero(engine::ui::Button* button, const HeroInfo* hero, bool selected);
    void drawEnemy(engine::ui::Button* slot, const HeroInfo* enemy);
    void calculateHeroBattleValues();
    void calculateEnemyBattleValues();
    void setForceHero(engine::ui::Button* button);
    // The k-th hero of a list chosen, whether its button is in sight or not.
    void forceListHero(int list, int k);
    void unselectForceHero();
    void showHeroDetails(const HeroInfo* hero);
    engine::ui::Button* slotButton(int slot) const { return m_pHeroSlots[static_cast<std::size_t>(slot)]; }
    int slotOf(engine::ui::Widget* widget) const;
    int getPutInHeroGroupTag() const;

    void popBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void popHeroesBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void heroGroupTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void menuBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void showGhost(const HeroInfo* hero, const engine::Vec2& at);
    void placeFromList(int slot, int packageId);
    void backHeroToPackage(int packageId);
    void autoHeroBound();
    void clearHeroBound();
    void playDropIn();
    void resetQueueBtn();
    void startBattle();
    void showPackageBound();
    void closePackageBound();
    void showTeachPic();
    void closeTeachPic();
    void playYan(const engine::Vec2& point);
    void playYanALL(engine::Sprite* smoke);
    void showMsgBound(MSG_TYPE type);
    void notificationExpendMonthCallBack();

    std::unique_ptr<FormationBoard> m_pBoard;
    engine::ui::Widget* m_pRoot = nullptr;
    engine::ui::Widget* m_pTeachPic = nullptr;
    engine::LayerColor* m_pTeachLayer = nullptr;
    engine::Sprite* m_pTeachArrow = nullptr;
    bool m_bPackageClosed = true;
    CardMessage* m_pMsgCard = nullptr;
    int m_nDragFromTag = -1;
    POP_SELECT_STATUS m_ePopStatus = POP_SELECT_ALL;
    engine::ui::Button* m_pDragPopButton = nullptr;
    engine::ui::Button* m_pSuppend = nullptr;
    engine::ui::Button* m_pForceHero = nullptr;
    // The list and package id of the chosen hero when it is a list's: its button changes as the
    // list scrolls. -1 when the chosen hero is a slot's or none is.
    int m_nForceList = -1;
    int m_nForcePackage = -1;
    engine::Sprite* m_pYan = nullptr;
    int m_nLevelId = 0;
    RowList m_vTaskEnemyRows;

    engine::ui::Widget* m_pHeroGroup = nullptr;
    engine::ui::Widget* m_pPackage = nullptr;
    engine::ui::Button* m_pBtnPop = nullptr;
    engine::ui::Widget* m_pHeroPanel = nullptr;
    std::vector<engine::ui::Button*> m_pHeroSlots;
    std::vector<engine::ui::Button*> m_pEnemySlots;
    engine::ui::TextAtlas* m_pHeroLineLabels[formation::kLanes] = {};
    engine::ui::TextAtlas* m_pEnemyLineLabels[formation::kLanes] = {};
    int m_pEnemyLineValue[formation::kLanes] = {};
    engine::ui::ScrollView* m_pLists[4] = {};
    engine::ui::Button* m_pTabs[4] = {};
};
