#pragma once

#include <string>

#include "engine/2d/Node.h"
#include "engine/2d/ShaderCache.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/renderer/Renderer.h"

namespace engine {

// A node showing a picture: a whole texture, a rectangle of one, or a (possibly trimmed) sprite
// frame. Its content size is the untrimmed picture's size; its anchor point starts at the centre.
class Sprite : public Node {
public:
    static Sprite* create();  // no picture yet (set one later, e.g. by a frame animation)
    // Loads through the texture cache; null when the picture cannot be loaded.
    static Sprite* create(const std::string& picturePath);
    static Sprite* create(const std::string& picturePath, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the sprite-frame cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    void setTexture(Texture2D* texture);  // shows the whole texture
    Texture2D* getTexture() const { return m_texture.get(); }
    // A rectangle of the texture (pixels, origin top-left), untrimmed; the content size follows.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, const Vec2& offset, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }

    void setSpriteFrame(SpriteFrame* frame);
    // False (keeping the picture) when the sprite-frame cache has no such frame.
    bool setSpriteFrame(const std::string& frameName);
    // The frame now shown (made from the texture and rectangle when none was given).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedY() const { return m_flippedY; }

    // By a key of ShaderCache; null means the normal colour program.
    void setShaderProgram(const ShaderCache::Program* program) { m_shaderProgram = program; }
    const ShaderCache::Program* getShaderProgram() const;
    bool isGray() const { return m_shaderProgram && m_shaderProgram->gray; }
    void setBlendMode(BlendMode blend) { m_blend = blend; }
    BlendMode getBlendMode() const { return m_blend; }

    // The quad this sprite draws through `worldTransform` (its node-to-world transform), with its
    // displayed colour and opacity. `portion` picks a part of the picture in 0..1 units (origin
    // bottom-left, y up). An orbit camera is not applied here: the visit draws the sprite through
    // its projection (Node::visit).
    QuadCommand buildQuad(const AffineTransform& worldTransform,
                          const Rect& portion = Rect(0.0f, 0.0f, 1.0f, 1.0f)) const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Sprite();
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);

    bool init() override;
    bool init(const std::string& picturePath);
    bool init(const std::string& picturePath, const Rect& rect);
    bool init(Texture2D* texture);
    bool init(Texture2D* texture, const Rect& rect);
    bool init(SpriteFrame* frame);

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    Vec2 m_offset;          // of a trimmed picture: rectangle centre from the picture centre, y up
    Size m_untrimmedSize;
    mutable RefPtr<SpriteFrame> m_spriteFrame;
    bool m_flippedX = false;
    bool m_flippedY = false;
    const ShaderCache::Program* m_shaderProgram = nullptr;
    BlendMode m_blend = BlendMode::Alpha;
};

} // namespace engine
