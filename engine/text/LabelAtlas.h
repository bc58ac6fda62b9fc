#pragma once

#include <optional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

// Text from a character map: a picture of equal cells, row by row, the first cell showing
// `startChar` and each next cell the next character code ("publish/font/num1.png", 24 x 32 from
// '0'). Every character takes one cell width, so the content size is (length x cell width, cell
// height). The anchor point starts at the lower-left corner.
class LabelAtlas : public Node {
public:
    // Null (with a log line) when the map picture cannot be loaded or a cell size is not positive.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int cellWidth,
                              int cellHeight, char startChar);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    const std::string& getCharMapFile() const { return m_charMapFile; }

    // The cell of `character` in the map picture (origin top-left); none when the map lacks it.
    std::optional<Rect> cellOf(char character) const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    LabelAtlas() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight, char startChar);

private:
    void reportMissingCharacters() const;

    std::string m_text;
    std::string m_charMapFile;
    RefPtr<Texture2D> m_charMap;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    char m_startChar = '0';
};

} // namespace engine
