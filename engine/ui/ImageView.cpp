/*
 * Draws one optional picture over the widget's local rectangle and adapts the widget's size to a
 * picture when it is loaded. Creation with a name still succeeds when no picture could be loaded;
 * the widget then draws nothing.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create()
{
    return createAutoreleased<ImageView>();
}

ImageView* ImageView::create(const std::string& name, TextureResType type)
{
    return createAutoreleased<ImageView>(name, type);
}

bool ImageView::init()
{
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool ImageView::init(const std::string& name, TextureResType type)
{
    if (!init()) return false;
    loadTexture(name, type);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type)
{
    m_picture = loadPicture(name, type);
    // Without a picture the size stays as it was.
    if (m_picture) adaptSizeTo(m_picture->getOriginalSize());
}

void ImageView::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (m_picture) {
        m_picture->draw(renderer, transform, localRect(), pictureStyle());
    }
}

} // namespace engine::ui
