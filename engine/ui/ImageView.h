#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// One picture, from a file or a sprite frame, stretched over the widget's size.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::LOCAL);

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool hasPicture() const { return m_picture.has_value(); }
    // The picture drawn now; null before one is loaded.
    const UiPicture* currentPicture() const { return m_picture ? &*m_picture : nullptr; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    ImageView() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init() override;
    bool init(const std::string& name, TextureResType type);

private:
    std::optional<UiPicture> m_picture;
};

} // namespace engine::ui
