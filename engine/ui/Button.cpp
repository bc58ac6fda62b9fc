/*
 * Builds a button from up to three pictures and an optional bitmap-font title, and picks what to
 * draw anew on each draw from the widget's bright, highlighted and hovered state. The load methods
 * fill the picture slots, currentPicture() chooses among them, and draw() lays down that picture,
 * the glow and then the title.
 */
#include "engine/ui/Button.h"

#include <cstdint>

namespace engine::ui {

Button* Button::create()
{
    return createAutoreleased<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type)
{
    return createAutoreleased<Button>(normal, pressed, disabled, type);
}

bool Button::init()
{
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type)
{
    if (!init()) return false;
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type)
{
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type)
{
    m_normal = loadPicture(name, type);
    // Only the normal picture has a say in the button's size; the other two are drawn into the
    // same localRect(), whatever their own size.
    if (m_normal) adaptSizeTo(m_normal->getOriginalSize());
}

void Button::loadTexturePressed(const std::string& name, TextureResType type)
{
    m_pressed = loadPicture(name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type)
{
    m_disabled = loadPicture(name, type);
}

void Button::setTitleText(const std::string& text)
{
    m_titleText = text;
    if (m_title) m_title->setString(text);
}

void Button::setTitleFontName(const std::string& fntFile)
{
    // The new label starts with the stored text, so text and font may be set in either order.
    m_title = engine::LabelBMFont::create(m_titleText, fntFile);
}

const UiPicture* Button::currentPicture() const
{
    // Not bright is tested first, so a dimmed button that is highlighted never shows the pressed
    // picture.
    if (!isBright() && m_disabled) return &*m_disabled;
    if (isBright() && isHighlighted() && m_pressed) return &*m_pressed;
    return m_normal ? &*m_normal : nullptr;
}

bool Button::isGlowing() const
{
    return isHovered() && isBright() && isTouchEnabled() && !isHighlighted();
}

void Button::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (const UiPicture* picture = currentPicture()) {
        PictureStyle style = pictureStyle();
        picture->draw(renderer, transform, localRect(), style);
        if (isGlowing()) {
            // A third of the picture's own colours added again: brighter, never a flat white.
            style.color.a = static_cast<std::uint8_t>(style.color.a / 3);
            style.blend = BlendMode::Additive;
            picture->draw(renderer, transform, localRect(), style);
        }
    }
    // The title comes last, over picture and glow, and is drawn even without a picture.
    if (m_title && !m_titleText.empty()) {
        const Size& text = m_title->getContentSize();
        const Size& size = getContentSize();
        // Width 100 with text 60 gives x = 20; text 140 gives -20, overhanging equally on both
        // sides.
        const Rect centred((size.width - text.width) * 0.5f, (size.height - text.height) * 0.5f, text.width, text.height);
        drawContent(*m_title, centred, renderer, transform, m_titleColor);
    }
}

} // namespace engine::ui
