/*
 * Draws a string by cutting one cell for each byte of it out of a character-map texture.
 * setProperty stores the map and cell size and passes the text to setString, which sizes the
 * widget and looks for characters without a cell. That check and draw both rely on cellOf, so a
 * character reported as missing is also one that is left out when drawing.
 */
#include "engine/ui/LabelAtlas.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine::ui {

LabelAtlas* LabelAtlas::create()
{
    return createAutoreleased<LabelAtlas>();
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int cellWidth,
                               int cellHeight, char startChar)
{
    return createAutoreleased<LabelAtlas>(text, charMapFile, cellWidth, cellHeight, startChar);
}

bool LabelAtlas::init()
{
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight,
                      char startChar)
{
    if (!init()) return false;
    setProperty(text, charMapFile, cellWidth, cellHeight, startChar);
    return true;
}

void LabelAtlas::setProperty(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight,
                             char startChar)
{
    m_charMapFile = charMapFile;
    m_charMap = loadPicture(charMapFile, TextureResType::LOCAL);
    // A negative size becomes 0, which cellOf answers with no cell before it divides by it.
    m_cellWidth = std::max(cellWidth, 0);
    m_cellHeight = std::max(cellHeight, 0);
    m_startChar = startChar;
    // Comes last because setString measures with the cell size and checks against the map set
    // above.
    setString(text);
}

void LabelAtlas::setString(const std::string& text)
{
    m_text = text;
    adaptSizeTo(Size(getTextWidth(), float(m_cellHeight)));
    if (m_charMap) reportMissingCharacters();
}

// In a 200 by 60 texture with cells of 20 by 30 there are 10 columns and 2 rows. Starting from '0'
// (48), 'A' (65) has index 17, so it lies in column 7 of row 1 and its cell begins at 140, 30.
std::optional<Rect> LabelAtlas::cellOf(char character) const
{
    if (!m_charMap || m_cellWidth == 0 || m_cellHeight == 0) return std::nullopt;
    const int columns = m_charMap->getTexture()->getPixelsWide() / m_cellWidth;
    const int rows = m_charMap->getTexture()->getPixelsHigh() / m_cellHeight;
    // The casts make bytes from 128 up count onwards even where char is signed.
    const int index = int(static_cast<unsigned char>(character)) - int(static_cast<unsigned char>(m_startChar));
    if (columns == 0 || index < 0 || index >= columns * rows) return std::nullopt;
    return Rect(float(index % columns * m_cellWidth), float(index / columns * m_cellHeight), float(m_cellWidth),
                float(m_cellHeight));
}

void LabelAtlas::reportMissingCharacters() const
{
    for (char character : m_text) {
        if (!cellOf(character)) {
            log("ui: atlas label '%s': '%c' is not in the character map '%s'; drawn as a gap", getName().c_str(),
                character, m_charMapFile.c_str());
            // One line per text is enough; later missing characters are not listed.
            return;
        }
    }
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (!m_charMap || m_text.empty()) return;
    // A set size stretches the text as a whole.
    const Size& size = getContentSize();
    // Four characters in a width of 100 get 25 each, whatever the map's cell width. Empty text has
    // returned above, so the divisor is not zero.
    const float cellWidth = size.width / float(m_text.size());
    const PictureStyle style = pictureStyle();
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        if (std::optional<Rect> cell = cellOf(m_text[i])) {
            // Selects the cell for the draw that follows, so the two calls belong together for
            // each character.
            m_charMap->showTextureRect(*cell);
            m_charMap->draw(renderer, transform, Rect(cellWidth * float(i), 0, cellWidth, size.height), style);
        }
    }
}

} // namespace engine::ui
