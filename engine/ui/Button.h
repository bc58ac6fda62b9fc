#pragma once

#include "engine/text/LabelBMFont.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A button with a normal, a pressed and a disabled picture (the normal one stands in for a
// missing one). It shows the pressed picture while pressed and the disabled one when not bright.
// Under the mouse pointer (hovered) and not pressed, its picture glows: drawn a second time,
// added as light, so that only the button's own shape lights up.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool hasNormalPicture() const { return m_normal.has_value(); }

    // A bitmap-font text centred on the button.
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return m_titleText; }
    void setTitleFontName(const std::string& fntFile);
    void setTitleColor(const Color3B& color) { m_titleColor = color; }
    const Color3B& getTitleColor() const { return m_titleColor; }

    // The picture drawn now, or null when the button has none.
    const UiPicture* currentPicture() const;
    // Whether the hover glow is drawn now.
    bool isGlowing() const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    Button() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);

private:
    std::optional<UiPicture> m_normal;
    std::optional<UiPicture> m_pressed;
    std::optional<UiPicture> m_disabled;
    std::string m_titleText;
    Color3B m_titleColor;
    RefPtr<engine::LabelBMFont> m_title;  // null without a font
};

} // namespace engine::ui
