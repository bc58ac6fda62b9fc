/*
 * Draws a string as one row of equal cells cut from a single picture. init() stores the picture,
 * cell size and start character before it calls setString(), because the check for missing
 * characters there goes through cellOf(), which needs all of them. draw() asks cellOf() again for
 * each character, so no placed cells are kept between calls.
 */
#include "engine/text/LabelAtlas.h"

#include "engine/2d/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/renderer/Renderer.h"
#include "engine/text/PlacedQuad.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int cellWidth,
                               int cellHeight, char startChar)
{
    return createAutoreleased<LabelAtlas>(text, charMapFile, cellWidth, cellHeight, startChar);
}

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight,
                      char startChar)
{
    if (!Node::init()) {
        return false;
    }
    // cellOf() divides by both sizes, so zero has to be refused here.
    if (cellWidth <= 0 || cellHeight <= 0) {
        log("LabelAtlas: cell size %dx%d of %s must be positive", cellWidth, cellHeight, charMapFile.c_str());
        return false;
    }
    m_charMap = TextureCache::getInstance()->addImage(charMapFile);
    if (!m_charMap) {
        return false;
    }
    m_charMapFile = charMapFile;
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    m_startChar = startChar;
    setAnchorPoint(Vec2(0.0f, 0.0f));
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text)
{
    m_text = text;
    setContentSize(Size(static_cast<float>(m_text.size() * static_cast<std::size_t>(m_cellWidth)),
                        static_cast<float>(m_cellHeight)));
    reportMissingCharacters();
}

std::optional<Rect> LabelAtlas::cellOf(char character) const
{
    // The casts keep codes above 127 from turning negative where char is signed.
    const int index = static_cast<unsigned char>(character) - static_cast<unsigned char>(m_startChar);
    const int columns = m_charMap->getPixelsWide() / m_cellWidth;
    const int rows = m_charMap->getPixelsHigh() / m_cellHeight;
    // With 24 x 32 cells from '0' in a 240 x 32 picture there are 10 columns and 1 row: '7' has
    // index 7 and starts at x 168, while ':' has index 10 and gets no cell.
    if (index < 0 || columns == 0 || index >= columns * rows) {
        return std::nullopt;
    }
    return Rect(static_cast<float>((index % columns) * m_cellWidth), static_cast<float>((index / columns) * m_cellHeight),
                static_cast<float>(m_cellWidth), static_cast<float>(m_cellHeight));
}

void LabelAtlas::reportMissingCharacters() const
{
    for (char character : m_text) {
        if (!cellOf(character)) {
            log("LabelAtlas: %s has no cell for '%c' in \"%s\"; it is left blank", m_charMapFile.c_str(), character,
                m_text.c_str());
            // One line per string is enough, so the check stops at the first missing character.
            return;
        }
    }
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (getDisplayedOpacity() == 0) {
        return;
    }
    const Color4B tint = PlacedQuad::tintOf(*this);
    const float w = static_cast<float>(m_cellWidth);
    const float h = static_cast<float>(m_cellHeight);
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        if (const std::optional<Rect> cell = cellOf(m_text[i])) {
            // The position comes from the index in the text, so a character without a cell leaves
            // a gap one cell wide.
            renderer.drawQuad(PlacedQuad::make(m_charMap.get(), *cell, Rect(static_cast<float>(i) * w, 0.0f, w, h),
                                             transform, tint));
        }
    }
}

} // namespace engine
