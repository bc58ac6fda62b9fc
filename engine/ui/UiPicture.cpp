/*
 * Loads a picture through the sprite-frame cache or the texture cache into a sprite, and draws it
 * stretched over a rectangle. Loading puts the sprite's anchor at its bottom-left corner, the same
 * origin the stretch scales from; drawing then joins that stretch to the caller's transform. One
 * sprite serves every draw of a picture, so it holds whatever style the last draw gave it.
 */
#include "engine/ui/UiPicture.h"

#include <algorithm>

#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/TextureCache.h"

namespace engine::ui {

AffineTransform stretchOnto(const Size& size, const Rect& dest)
{
    AffineTransform stretch;
    // A side of zero or less keeps scale 1, which avoids dividing by zero.
    stretch.a = size.width > 0.0f ? dest.size.width / size.width : 1.0f;
    stretch.d = size.height > 0.0f ? dest.size.height / size.height : 1.0f;
    stretch.tx = dest.origin.x;
    stretch.ty = dest.origin.y;
    return stretch;
}

std::optional<UiPicture> UiPicture::load(const std::string& name, TextureResType type)
{
    if (name.empty()) return std::nullopt;
    Sprite* sprite = nullptr;
    if (type == TextureResType::PLIST) {
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
            sprite = Sprite::createWithSpriteFrame(frame);
        }
    } else if (Texture2D* texture = TextureCache::getInstance()->addImage(name)) {
        sprite = Sprite::createWithTexture(texture);
    }
    if (sprite == nullptr) return std::nullopt;
    sprite->setAnchorPoint(Vec2(0.0f, 0.0f));
    return UiPicture(sprite, name);
}

void UiPicture::draw(Renderer& renderer, const AffineTransform& transform, const Rect& dest,
                     const PictureStyle& style) const
{
    const Size& original = getOriginalSize();
    if (!getTexture() || original.width <= 0 || original.height <= 0 || style.color.a == 0) return;

    Rect portion(0.0f, 0.0f, 1.0f, 1.0f);
    if (style.visibleFrom > 0.0f || style.visibleTo < 1.0f) {
        // The visible part in units of the sprite's (possibly trimmed) rectangle, as the sprite wants it.
        const Rect& rect = m_sprite->getTextureRect();
        // With original width 100, trimmed width 80 and offset 0, trimLeft is 10: visibleTo 0.5
        // becomes (50 - 10) / 80 = 0.5, while 0.05 clamps to 0 and draws nothing.
        const float trimLeft = (original.width - rect.size.width) * 0.5f + m_sprite->getSpriteFrame()->getOffset().x;
        const float from = std::clamp((style.visibleFrom * original.width - trimLeft) / rect.size.width, 0.0f, 1.0f);
        const float to = std::clamp((style.visibleTo * original.width - trimLeft) / rect.size.width, 0.0f, 1.0f);
        if (to <= from) return;
        portion = Rect(from, 0.0f, to - from, 1.0f);
    }

    Sprite& sprite = *m_sprite;
    // All of these are set on each draw, so nothing carries over from the previous style.
    sprite.setColor(Color3B{style.color.r, style.color.g, style.color.b});
    sprite.setOpacity(style.color.a);
    sprite.setFlippedX(style.flipX);
    sprite.setFlippedY(style.flipY);
    sprite.setBlendMode(style.blend);
    renderer.drawQuad(
        sprite.buildQuad(stretchOnto(original, dest).concat(transform), portion));
}

} // namespace engine::ui
