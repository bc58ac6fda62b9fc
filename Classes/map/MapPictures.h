#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class ImageView;
}

// The two pictures laid over the whole map: the teaching picture of the first visit, under the
// map's shade, and the end picture after the final conquest. Their close buttons are handed to
// the map's listener.
class MapPictures {
public:
    using Listener = std::function<void(engine::ui::Widget*)>;

    MapPictures(engine::ui::Widget* screen, engine::ui::Widget* shade, Listener listen);

    // Shown once: the settings store remembers it was seen.
    void showTeaching();
    void closeTeaching();
    void showEnd();
    void closeEnd();
    // The close button of the picture shown and taking touches, end picture first, or null.
    engine::ui::Widget* shownClose() const;

private:
    // A picture centred on the screen.
    engine::ui::ImageView* centred(const char* picture) const;

    engine::ui::Widget* m_pScreen;
    engine::ui::Widget* m_pShade;
    Listener m_listen;
    engine::ui::ImageView* m_pTeach = nullptr;
    engine::ui::Button* m_pTeachClose = nullptr;
    engine::ui::ImageView* m_pEnd = nullptr;
    engine::ui::ImageView* m_pEndFont = nullptr;
    engine::ui::Button* m_pEndClose = nullptr;
};
