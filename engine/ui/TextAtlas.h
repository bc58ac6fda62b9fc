#pragma once

#include "engine/text/LabelAtlas.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// The widget form of the character-map label (engine::LabelAtlas): digits from a picture of equal
// cells, e.g. "publish/font/num1.png" with cells of 24 x 32 starting at '0'. One cell width per
// character; the widget's size is the text's unless a size was set, which stretches it.
class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight,
                              char startChar);

    void setProperty(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight,
                     char startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    TextAtlas() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init() override;
    bool init(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight, char startChar);

private:
    std::string m_text;
    RefPtr<engine::LabelAtlas> m_label;  // null while the map is missing
};

} // namespace engine::ui
