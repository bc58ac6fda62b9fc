/*
 * Shows text through an inner label that is replaced whenever the font file changes. The widget
 * keeps its own copy of the text, so a new font, even after one that failed to load, starts with
 * the current string.
 */
#include "engine/ui/TextBMFont.h"

namespace engine::ui {

TextBMFont* TextBMFont::create()
{
    return createAutoreleased<TextBMFont>();
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile)
{
    return createAutoreleased<TextBMFont>(text, fntFile);
}

bool TextBMFont::init()
{
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool TextBMFont::init(const std::string& text, const std::string& fntFile)
{
    if (!init()) return false;
    // Must come before setFntFile, which builds and measures the label from m_text.
    m_text = text;
    setFntFile(fntFile);
    return true;
}

void TextBMFont::setFntFile(const std::string& fntFile)
{
    m_label = engine::LabelBMFont::create(m_text, fntFile);
    setString(m_text);
}

void TextBMFont::setString(const std::string& text)
{
    m_text = text;
    if (!m_label) return;
    m_label->setString(text);
    adaptSizeTo(m_label->getContentSize());
}

void TextBMFont::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (m_label) drawContent(*m_label, localRect(), renderer, transform);
}

} // namespace engine::ui
