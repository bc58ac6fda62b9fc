#include "engine/ui/LabelBMFont.h"

namespace engine::ui {

LabelBMFont* LabelBMFont::create()
{
    return createAutoreleased<LabelBMFont>();
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile)
{
    return createAutoreleased<LabelBMFont>(text, fntFile);
}

bool LabelBMFont::init()
{
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool LabelBMFont::init(const std::string& text, const std::string& fntFile)
{
    if (!init()) return false;
    m_text = text;
    setFntFile(fntFile);
    return true;
}

void LabelBMFont::setFntFile(const std::string& fntFile)
{
    m_label = engine::LabelBMFont::create(m_text, fntFile);
    setString(m_text);
}

void LabelBMFont::setString(const std::string& text)
{
    m_text = text;
    if (!m_label) return;
    m_label->setString(text);
    adaptSizeTo(m_label->getContentSize());
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (m_label) drawContent(*m_label, localRect(), renderer, transform);
}

} // namespace engine::ui
