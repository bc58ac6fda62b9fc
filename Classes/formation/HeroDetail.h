#pragma once

class HeroInfo;
namespace engine::ui {
class Button;
class Widget;
}

// The roster panel's detail of the selected hero: its life, attack range, attack and defence
// kinds and its figure. The selected hero's button, in a slot or a list, wears the selected frame.
// A list's hero is remembered by its list and package id, not by its button: the lists hand their
// buttons on as they scroll, so the chosen hero's button changes (or there is none out of sight).
class HeroDetail {
public:
    // The detail's labels and signs in `package`, the figure in `figurePanel`.
    HeroDetail(engine::ui::Widget* package, engine::ui::Widget* figurePanel);

    // A slot's hero; nothing happens for null.
    void show(engine::ui::Button* button);
    // The hero of a list, on `button` when it is in sight, else null.
    void showListHero(int list, int packageId, engine::ui::Button* button);
    // A list button was just bound to the hero of that list: whether it shows the chosen hero (it is
    // then the shown button); a button that showed the chosen hero and shows another is no longer.
    bool bindListButton(int list, int packageId, engine::ui::Button& button);
    engine::ui::Button* shown() const { return m_pShown; }
    // For lists about to be bound anew: no list hero is chosen until the next `showListHero`.
    void forgetListHero();
    // For buttons about to be made anew: none is selected until the next `show`.
    void forget();

private:
    void unselectShown();
    void showHero(const HeroInfo& hero);
    void showFigure(int heroId, int quality);

    engine::ui::Widget* m_pPackage;
    engine::ui::Widget* m_pFigurePanel;
    engine::ui::Button* m_pShown = nullptr;
    // The chosen list hero's list and package id; -1 when the chosen hero is a slot's or none is.
    int m_nList = -1;
    int m_nPackage = -1;
};
