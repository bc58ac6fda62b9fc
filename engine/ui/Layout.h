#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

enum class LayoutType { ABSOLUTE, RELATIVE };
enum class BackGroundColorType { NONE, SOLID };

// A panel: a container with an optional solid colour and background picture, optionally cutting
// its children to its rectangle. With a relative layout it places children by their
// RelativeLayoutParameter; with the absolute layout (the default) children keep their positions.
class Layout : public Widget {
public:
    static Layout* create();

    void setLayoutType(LayoutType type) { m_layoutType = type; }
    LayoutType getLayoutType() const { return m_layoutType; }
    bool placesChildrenByAlignment() const override { return m_layoutType == LayoutType::RELATIVE; }

    void setBackGroundColorType(BackGroundColorType type) { m_colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return m_colorType; }
    void setBackGroundColor(const Color3B& color) { m_backgroundColor = color; }
    const Color3B& getBackGroundColor() const { return m_backgroundColor; }
    void setBackGroundColorOpacity(int opacity);
    int getBackGroundColorOpacity() const { return m_backgroundOpacity; }
    // Stretched over the panel. An empty name removes it.
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool hasBackGroundImage() const { return m_backgroundImage.has_value(); }

    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const { return m_clipping; }
    bool clipsChildren() const override { return m_clipping; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Layout() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    LayoutType m_layoutType = LayoutType::ABSOLUTE;
    BackGroundColorType m_colorType = BackGroundColorType::NONE;
    Color3B m_backgroundColor;
    int m_backgroundOpacity = 255;
    std::optional<UiPicture> m_backgroundImage;
    bool m_clipping = false;
};

} // namespace engine::ui
