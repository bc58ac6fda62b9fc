/*
 * Builds the frame name from the quality: 3 selected gives heroBound/bound_select3.png, while
 * quality 6 ignores the selection.
 */
#include "Classes/heroes/HeroFrame.h"

#include <cstdio>

std::string HeroFrame::pictureOf(int quality, bool selected)
{
    if (quality >= 1 && quality <= 5) {
        char name[48];
        std::snprintf(name, sizeof name, selected ? "heroBound/bound_select%d.png" : "heroBound/bound_%d.png", quality);
        return name;
    }
    return quality == 6 ? "heroBound/bound_x.png" : kEmpty;
}
