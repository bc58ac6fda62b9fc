#pragma once

#include <functional>
#include <string>

#include "Classes/formation/FormationBoard.h"
#include "engine/ui/Widget.h"

class HeroDetail;
namespace engine::ui {
class Button;
class RecyclingList;
class ScrollView;
}

// The roster panel that slides in from the right of the board: its four tabs (all, normal,
// pierce, magic), each with a list of hero buttons that shows how many of each are left to place
// (FormationBoard) and hides those with none left. The lists build buttons only for the heroes in
// sight and hand them on as they scroll (the engine's RecyclingList): a roster of thousands costs
// what its visible rows cost.
class RosterPanel {
public:
    using Touch = std::function<void(engine::ui::Widget*, engine::ui::TouchEventType)>;

    // The panel, its pop button and its tabs (which report to `onTab`) of the board's layout; the
    // list buttons report to `onHero`, the chosen hero shows in `detail`.
    RosterPanel(engine::ui::Widget* package, engine::ui::Button* pop, const FormationBoard& board, HeroDetail& detail,
                const Touch& onTab, const Touch& onHero);

    // Every list shown anew from the board, on the all-heroes tab, its first hero chosen.
    void rebuild();
    // The counts and places of every list as the board holds them now.
    void recount();
    // A list button's hero chosen.
    void selectHero(engine::ui::Button* button);

    void choose(POP_SELECT_STATUS tab);
    POP_SELECT_STATUS chosen() const { return m_chosen; }
    engine::ui::ScrollView* chosenList() const { return m_lists[m_chosen - 1]; }
    // The tab the widget is, or 0 for none.
    int tabOf(const engine::ui::Widget* widget) const;

    // Slides the panel in when it is closed, out when it is open.
    void toggle();
    bool isClosed() const { return m_closed; }

private:
    static std::string buttonName(int packageId);
    int heroAt(int list, int k) const;
    engine::ui::RecyclingList* rowsOf(int list) const;
    engine::ui::Button* makeHeroButton() const;
    // Shows the k-th hero of the list on a button from the list's pool.
    void bindHeroButton(int list, engine::ui::Button& button, int k);
    // The k-th hero of a list chosen, whether its button is in sight or not.
    void chooseRow(int list, int k);
    void slideIn();
    void slideOut();

    const FormationBoard& m_board;
    HeroDetail& m_detail;
    Touch m_onHero;
    engine::ui::Widget* m_pPackage;
    engine::ui::Button* m_pPop;
    engine::ui::ScrollView* m_lists[4] = {};
    engine::ui::Button* m_tabs[4] = {};
    POP_SELECT_STATUS m_chosen = POP_SELECT_ALL;
    bool m_closed = true;
};
