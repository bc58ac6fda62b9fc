#pragma once

#include <memory>

#include "Classes/formation/BoardPieces.h"
#include "Classes/formation/EnemyPreview.h"
#include "Classes/formation/FormationBoard.h"
#include "Classes/formation/PlayerSide.h"
#include "engine/2d/Layer.h"
#include "engine/ui/Widget.h"

class BoardButtons;
class BoardTeaching;
class DragGhost;
class HeroDetail;
class MapCard;
class RosterPanel;
namespace engine {
class Scene;
namespace ui {
class Button;
}
}

// The formation board between the map and a battle, and what the player does on it: the player's
// 20 slots (PlayerSide) beside a preview of the enemy's (EnemyPreview), the roster panel sliding
// in from the right with its four lists (RosterPanel) and the selected hero's detail
// (HeroDetail), drags from the lists and between slots through a ghost that follows the finger
// (DragGhost), the automatic formation and the clear button, start (every lane filled) and back
// (BoardButtons), and the first battle's lesson (BoardTeaching). Every slot and list button is
// drawn from what the board holds now (FormationBoard).
class BattleScene : public engine::Layer {
public:
    // Child tags of a slot button and of a list button.
    static constexpr int kPortraitTag = BoardPieces::kPortraitTag;
    static constexpr int kValueTag = BoardPieces::kValueTag;
    static constexpr int kPlateTag = BoardPieces::kPlateTag;
    static constexpr int kSmokeTag = BoardPieces::kSmokeTag;
    static constexpr int kFirstHeroTag = PlayerSide::kFirstHeroTag;
    static constexpr int kFirstEnemyTag = EnemyPreview::kFirstEnemyTag;

    static engine::Scene* scene();
    static BattleScene* create();
    BattleScene();
    ~BattleScene() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyBackClicked() override;

    const FormationBoard& board() const { return *m_pBoard; }
    POP_SELECT_STATUS getPopStatus() const;
    bool isPackageClosed() const;
    engine::ui::Button* getForceHero() const;

private:
    bool initLayoutUI();
    void createPopBound();
    void refreshPopBound();

    void popBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void popHeroesBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void dropFromList(engine::ui::Button* button);
    void heroGroupTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void dropFromSlot(engine::ui::Button* button, int slot);
    void menuBtnTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void placeFromList(int slot, int packageId);
    void backHeroToPackage(int packageId);
    void autoHeroBound();
    void clearHeroBound();
    void startBattle();
    void notificationExpendMonthCallBack();

    std::unique_ptr<FormationBoard> m_pBoard;
    std::unique_ptr<BoardButtons> m_pButtons;
    std::unique_ptr<RosterPanel> m_pRoster;
    std::unique_ptr<HeroDetail> m_pDetail;
    std::unique_ptr<PlayerSide> m_pSide;
    std::unique_ptr<EnemyPreview> m_pEnemies;
    std::unique_ptr<DragGhost> m_pGhost;
    std::unique_ptr<BoardTeaching> m_pTeaching;
    std::unique_ptr<MapCard> m_pMsgCard;
    engine::ui::Widget* m_pRoot = nullptr;
    engine::ui::Widget* m_pHeroGroup = nullptr;
    engine::ui::Button* m_pBtnPop = nullptr;
    int m_nDragFromTag = -1;
};
