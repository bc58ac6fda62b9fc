#pragma once

#include <functional>
#include <vector>

#include "Classes/formation/FormationBoard.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class ScrollView;
}

// The roster panel that slides in from the right of the board: its four tabs (all, normal,
// pierce, magic), each with a list of hero buttons that shows how many of each are left to place
// (FormationBoard) and hides those with none left.
class RosterPanel {
public:
    using Touch = std::function<void(engine::ui::Widget*, engine::ui::TouchEventType)>;

    // The panel, its pop button and its tabs (which report to `onTab`) of the board's layout.
    RosterPanel(engine::ui::Widget* package, engine::ui::Button* pop, const FormationBoard& board, const Touch& onTab);

    // Every list made anew from the board, on the all-heroes tab; the list buttons report to
    // `onHero`. The first button of the all-heroes list, or null when it is empty.
    engine::ui::Button* rebuild(const Touch& onHero);
    // The counts and places of every list as the board holds them now.
    void recount();

    void choose(POP_SELECT_STATUS tab);
    POP_SELECT_STATUS chosen() const { return m_chosen; }
    engine::ui::ScrollView* chosenList() const { return m_lists[m_chosen - 1]; }
    // The tab the widget is, or 0 for none.
    int tabOf(const engine::ui::Widget* widget) const;

    // Slides the panel in when it is closed, out when it is open.
    void toggle();
    bool isClosed() const { return m_closed; }

private:
    engine::ui::Button* makeHeroButton(int packageId, const Touch& onHero) const;
    void slideIn();
    void slideOut();

    const FormationBoard& m_board;
    engine::ui::Widget* m_pPackage;
    engine::ui::Button* m_pPop;
    engine::ui::ScrollView* m_lists[4] = {};
    engine::ui::Button* m_tabs[4] = {};
    std::vector<engine::ui::Button*> m_buttons[4];
    POP_SELECT_STATUS m_chosen = POP_SELECT_ALL;
    bool m_closed = true;
};
