#include "engine/ui/LabelAtlas.h"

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
    m_label = engine::LabelAtlas::create(text, charMapFile, cellWidth, cellHeight, startChar);
    setString(text);
}

void LabelAtlas::setString(const std::string& text)
{
    m_text = text;
    if (!m_label) return;
    m_label->setString(text);
    adaptSizeTo(m_label->getContentSize());
}

void LabelAtlas::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (m_label) drawContent(*m_label, localRect(), renderer, transform);
}

} // namespace engine::ui
