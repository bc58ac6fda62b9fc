#pragma once

namespace engine::ui {
class Button;
class Widget;
}

// The roster panel's detail of the selected hero: its life, attack range, attack and defence
// kinds and its figure. The selected hero's button, in a slot or a list, wears the selected frame.
class HeroDetail {
public:
    // The detail's labels and signs in `package`, the figure in `figurePanel`.
    HeroDetail(engine::ui::Widget* package, engine::ui::Widget* figurePanel);

    // Nothing happens for null.
    void show(engine::ui::Button* button);
    engine::ui::Button* shown() const { return m_pShown; }
    // For buttons about to be made anew: none is selected until the next `show`.
    void forget() { m_pShown = nullptr; }

private:
    void unselectShown();
    void showFigure(int heroId, int quality);

    engine::ui::Widget* m_pPackage;
    engine::ui::Widget* m_pFigurePanel;
    engine::ui::Button* m_pShown = nullptr;
};
