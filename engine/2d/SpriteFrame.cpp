/*
 * Creates frames and compares them; both factories end in the one init, which refuses a null
 * texture.
 */
#include "engine/2d/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect)
{
    // Untrimmed: a 32x20 rectangle gets offset (0, 0) and original size 32x20.
    return create(texture, rect, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, const Vec2& offset, const Size& originalSize)
{
    return createAutoreleased<SpriteFrame>(texture, rect, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, const Vec2& offset, const Size& originalSize)
{
    if (!texture) return false;
    m_texture = texture;
    m_rect = rect;
    m_offset = offset;
    m_originalSize = originalSize;
    return true;
}

bool SpriteFrame::showsSameAs(const SpriteFrame& other) const
{
    // Textures are compared by identity, so equal pixels in two separate textures count as
    // different.
    return m_texture.get() == other.m_texture.get() && m_rect == other.m_rect && m_offset == other.m_offset &&
           m_originalSize == other.m_originalSize;
}

} // namespace engine
