/*
 * Shows a string through an inner label that setProperty builds anew for a character map. Both
 * setProperty and later text changes go through setString, which updates the label and adapts the
 * widget's size to it. Drawing then fits the label into the widget's own rectangle.
 */
#include "engine/ui/TextAtlas.h"

namespace engine::ui {

TextAtlas* TextAtlas::create()
{
    return createAutoreleased<TextAtlas>();
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int cellWidth,
                               int cellHeight, char startChar)
{
    return createAutoreleased<TextAtlas>(text, charMapFile, cellWidth, cellHeight, startChar);
}

bool TextAtlas::init()
{
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool TextAtlas::init(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight,
                      char startChar)
{
    if (!init()) return false;
    setProperty(text, charMapFile, cellWidth, cellHeight, startChar);
    return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int cellWidth, int cellHeight,
                             char startChar)
{
    m_label = engine::LabelAtlas::create(text, charMapFile, cellWidth, cellHeight, startChar);
    setString(text);
}

void TextAtlas::setString(const std::string& text)
{
    // Stored before the label check, so getString() answers with the latest text even when there
    // is no label to show it.
    m_text = text;
    if (!m_label) return;
    m_label->setString(text);
    adaptSizeTo(m_label->getContentSize());
}

void TextAtlas::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (m_label) drawContent(*m_label, localRect(), renderer, transform);
}

} // namespace engine::ui
