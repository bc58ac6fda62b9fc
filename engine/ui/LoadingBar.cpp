/*
 * Shows part of one picture by narrowing the visible range in its style, while the rectangle it is
 * drawn into stays whole. setPercent only stores a value, and draw turns it into a range each
 * time, so progress can change without loading the picture again.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine::ui {

LoadingBar* LoadingBar::create()
{
    return createAutoreleased<LoadingBar>();
}

LoadingBar* LoadingBar::create(const std::string& name, TextureResType type, int percent)
{
    return createAutoreleased<LoadingBar>(name, type, percent);
}

bool LoadingBar::init()
{
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool LoadingBar::init(const std::string& name, TextureResType type, int percent)
{
    if (!init()) return false;
    loadTexture(name, type);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type)
{
    m_picture = loadPicture(name, type);
    // A load that yields no picture leaves the bar's size alone.
    if (m_picture) adaptSizeTo(m_picture->getOriginalSize());
}

void LoadingBar::setPercent(int percent)
{
    m_percent = std::clamp(percent, 0, 100);
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (!m_picture || m_percent == 0) return;
    PictureStyle style = pictureStyle();
    const float shown = float(m_percent) / 100.0f;
    // At 30 percent, LEFT ends the visible range at 0.3 and RIGHT begins it at 0.7; the other end
    // keeps the value from pictureStyle.
    if (m_direction == LoadingBarDirection::LEFT) {
        style.visibleTo = shown;
    } else {
        style.visibleFrom = 1.0f - shown;
    }
    m_picture->draw(renderer, transform, localRect(), style);
}

} // namespace engine::ui
