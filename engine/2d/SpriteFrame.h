#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

// A picture inside a texture: the rectangle it occupies (texture pixels, origin top-left) and,
// for a trimmed frame of a sheet, where that rectangle sits in the original picture.
class SpriteFrame : public Ref {
public:
    // The whole rectangle is the picture (no trimming).
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    // `offset`: the rectangle's centre from the original picture's centre, y up.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

    // Whether both frames show the same pixels in the same place.
    bool showsSameAs(const SpriteFrame& other) const;

private:
    SpriteFrame() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(Texture2D* texture, const Rect& rect, const Vec2& offset, const Size& originalSize);

    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    Vec2 m_offset;
    Size m_originalSize;
};

} // namespace engine
