#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"

namespace engine::ui {

// Where a widget's picture comes from: a picture file, or a frame of a sprite sheet already in
// the sprite-frame cache.
enum class TextureResType { LOCAL, PLIST };

// How a widget draws one picture: tint, mirroring, and which horizontal part of it (a loading bar
// shows only part of its picture). Gray comes from the widget's visit (GrayRenderer).
struct PictureStyle {
    Color4B color{255, 255, 255, 255};
    bool flipX = false;
    bool flipY = false;
    float visibleFrom = 0.0f;  // fractions of the picture's width
    float visibleTo = 1.0f;
    BlendMode blend = BlendMode::Alpha;
};

// The transform that lays something of `size` (origin bottom-left) over `dest`, stretched.
AffineTransform stretchOnto(const Size& size, const Rect& dest);

// A picture a widget draws: a sprite kept outside the node tree (so that a widget's children are
// only what the screen put there), drawn stretched over a rectangle of the widget.
class UiPicture {
public:
    // Through the texture cache or the sprite-frame cache; nothing when it is missing.
    static std::optional<UiPicture> load(const std::string& name, TextureResType type);
    explicit UiPicture(Sprite* sprite, std::string name = {}) : m_sprite(sprite), m_name(std::move(name)) {}

    // What it was loaded by: the picture file's path or the sprite frame's name (empty for a
    // picture made from a sprite alone). A test, or the automatic player, reads it as a player
    // reads the picture: a coin from a diamond, a filled star from an empty one.
    const std::string& getName() const { return m_name; }

    // The picture's size before any trimming.
    const Size& getOriginalSize() const { return m_sprite->getContentSize(); }
    Texture2D* getTexture() const { return m_sprite->getTexture(); }
    // The part of the texture it shows: with the texture, tells which picture this is.
    const Rect& getTextureRect() const { return m_sprite->getTextureRect(); }

    // Draws the picture so that its original covers `dest` (in the space of `transform`).
    void draw(Renderer& renderer, const AffineTransform& transform, const Rect& dest, const PictureStyle& style) const;

private:
    RefPtr<Sprite> m_sprite;
    std::string m_name;
};

} // namespace engine::ui
