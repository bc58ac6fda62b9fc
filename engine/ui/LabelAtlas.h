#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

// Text drawn from a character map: a picture of equal cells, row by row, the first cell holding
// `startChar` and each next cell the next character code. Each character takes one cell width.
class LabelAtlas : public Widget {
public:
    static LabelAtlas* create();
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight,
                              char startChar);

    void setProperty(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight,
                     char startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // The width of the text as drawn, unscaled: one cell per character.
    float getTextWidth() const { return float(m_text.size()) * float(m_cellWidth); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    LabelAtlas() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init() override;
    bool init(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight, char startChar);

private:
    // The cell of a character in the map's texture; none when the map does not hold it.
    std::optional<Rect> cellOf(char character) const;
    void reportMissingCharacters() const;

    std::string m_text;
    std::string m_charMapFile;
    std::optional<UiPicture> m_charMap;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    char m_startChar = '0';
};

} // namespace engine::ui
