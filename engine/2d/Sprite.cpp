/*
 * Holds a rectangle of a texture and turns it into a quad for the renderer. Setting a texture, a
 * rectangle or a frame goes through the three-argument setTextureRect(), so rectangle, trim
 * offset, content size and cached frame change together. buildQuad() derives the source rectangle
 * and the four corners from that state, for the whole picture or a portion of it. The init
 * overloads that take a texture or a frame fail on null.
 */
#include "engine/2d/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"

namespace engine {

Sprite* Sprite::create()
{
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& picturePath)
{
    return createAutoreleased<Sprite>(picturePath);
}

Sprite* Sprite::create(const std::string& picturePath, const Rect& rect)
{
    return createAutoreleased<Sprite>(picturePath, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return createAutoreleased<Sprite>(texture);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return createAutoreleased<Sprite>(texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return createAutoreleased<Sprite>(frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::Sprite()
{
    m_anchorPoint = Vec2(0.5f, 0.5f);
}

bool Sprite::init()
{
    return Node::init();
}

bool Sprite::init(const std::string& picturePath)
{
    return init(TextureCache::getInstance()->addImage(picturePath));
}

bool Sprite::init(const std::string& picturePath, const Rect& rect)
{
    return init(TextureCache::getInstance()->addImage(picturePath), rect);
}

bool Sprite::init(Texture2D* texture)
{
    // Tested here as well as in the next overload, because the size is read before that one is
    // called.
    if (!texture) return false;
    return init(texture, Rect(0.0f, 0.0f, float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
}

bool Sprite::init(Texture2D* texture, const Rect& rect)
{
    if (!texture || !Node::init()) return false;
    m_texture = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::init(SpriteFrame* frame)
{
    if (!frame || !Node::init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture)
{
    // Null is accepted here, unlike in init(): the sprite then has a default rectangle and draw()
    // returns early.
    m_texture = texture;
    setTextureRect(texture ? Rect(0.0f, 0.0f, float(texture->getPixelsWide()), float(texture->getPixelsHigh())) : Rect());
}

void Sprite::setTextureRect(const Rect& rect)
{
    // With no offset and an untrimmed size equal to the rectangle's, the picture fills the content
    // exactly.
    setTextureRect(rect, Vec2(), rect.size);
}

void Sprite::setTextureRect(const Rect& rect, const Vec2& offset, const Size& untrimmedSize)
{
    m_rect = rect;
    m_offset = offset;
    m_untrimmedSize = untrimmedSize;
    // A cached frame describes the old rectangle, so it is dropped and getSpriteFrame() builds
    // another when asked.
    m_spriteFrame.reset();
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame) return;
    m_texture = frame->getTexture();
    setTextureRect(frame->getRect(), frame->getOffset(), frame->getOriginalSize());
    // Must follow setTextureRect(), which clears this member.
    m_spriteFrame = frame;
}

bool Sprite::setSpriteFrame(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    // An unknown name passes null on, which leaves the current picture in place.
    setSpriteFrame(frame);
    return frame != nullptr;
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    // The frame is built on first request and cached, so sprites set up from a texture pay for one
    // only when asked. Without a texture the result is null.
    if (!m_spriteFrame && m_texture) {
        m_spriteFrame = SpriteFrame::create(m_texture.get(), m_rect, m_offset, m_untrimmedSize);
    }
    return m_spriteFrame.get();
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const
{
    const SpriteFrame* shown = getSpriteFrame();
    // A frame built on demand is a separate object even when it shows the same picture, so
    // comparing pointers would not do.
    return frame && shown && shown->showsSameAs(*frame);
}

const ShaderCache::Program* Sprite::getShaderProgram() const
{
    return m_shaderProgram ? m_shaderProgram
                           : ShaderCache::getInstance()->getProgram(ShaderCache::kPositionTextureColor);
}

QuadCommand Sprite::buildQuad(const AffineTransform& worldTransform, const Rect& portion) const
{
    QuadCommand quad;
    quad.texture = m_texture.get();
    quad.gray = isGray();
    quad.blend = m_blend;
    quad.color = Color4B{m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, m_displayedOpacity};
    // The portion has y up and the texture y down, so the portion's top edge gives the first row.
    // For a rectangle 40 high at y 20 and a portion from 0.25 to 0.75, the source starts at 20 +
    // 0.25 * 40 = 30 and is 20 high.
    quad.sourceRect = Rect(m_rect.origin.x + portion.getMinX() * m_rect.size.width,
                           m_rect.origin.y + (1.0f - portion.getMaxY()) * m_rect.size.height,
                           portion.size.width * m_rect.size.width, portion.size.height * m_rect.size.height);

    // The picture's rectangle inside the untrimmed content, then the asked-for part of it.
    const float x0 = (m_untrimmedSize.width - m_rect.size.width) * 0.5f + m_offset.x;
    // A trimmed picture is centred in the untrimmed content and then shifted: heights 60 and 40
    // with an offset of 5 give 10 + 5 = 15.
    const float y0 = (m_untrimmedSize.height - m_rect.size.height) * 0.5f + m_offset.y;
    const float left = x0 + portion.getMinX() * m_rect.size.width;
    const float right = x0 + portion.getMaxX() * m_rect.size.width;
    const float bottom = y0 + portion.getMinY() * m_rect.size.height;
    const float top = y0 + portion.getMaxY() * m_rect.size.height;
    Vec2 local[4] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
    // Mirrors about the untrimmed content, so a trimmed picture also changes sides: in a width of
    // 60, x 5 becomes 55. The source rectangle stays as it is, and the swapped corners turn the
    // image over.
    for (Vec2& corner : local) {
        if (m_flippedX) corner.x = m_untrimmedSize.width - corner.x;
        if (m_flippedY) corner.y = m_untrimmedSize.height - corner.y;
    }
    // The order bottom-left, bottom-right, top-left, top-right is relied on by
    // ProgressTimer::drawRadial().
    for (int i = 0; i < 4; ++i) quad.corners[i] = worldTransform.apply(local[i]);
    return quad;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (!m_texture || m_displayedOpacity == 0) return;
    renderer.drawQuad(buildQuad(transform));
}

} // namespace engine
