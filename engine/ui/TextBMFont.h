#pragma once

#include "engine/text/LabelBMFont.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// The widget form of the bitmap-font label (engine::LabelBMFont): text in a BMFont, lines split
// at '\n'. The widget's size is the measured text unless a size was set, which stretches it.
class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);

    void setFntFile(const std::string& fntFile);
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // The measured text, for wrapping it by width; null while the font is missing.
    const engine::LabelBMFont* getLabel() const { return m_label.get(); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    TextBMFont() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init() override;
    bool init(const std::string& text, const std::string& fntFile);

private:
    std::string m_text;
    RefPtr<engine::LabelBMFont> m_label;  // null while the font is missing
};

} // namespace engine::ui
