/*
 * Turns text into a list of placed glyph rectangles whenever the text or alignment changes; draw()
 * then replays that list. init() takes the font from the shared cache and loads its page pictures,
 * and must have the font, text and alignment in place before layOut() runs. layOut() sets the
 * content size first, since lineStartX() aligns each line within that width.
 */
#include "engine/text/LabelBMFont.h"

#include <algorithm>

#include "engine/2d/TextureCache.h"
#include "engine/renderer/Renderer.h"
#include "engine/text/BMFontCache.h"
#include "engine/text/PlacedQuad.h"

namespace engine {

namespace {

// The pieces are views into `text`, so they hold only while that string is unchanged. What follows
// the last newline counts as a line even when empty: "" gives one line and "a\n" gives two.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile, TextHAlignment alignment)
{
    return createAutoreleased<LabelBMFont>(text, fntFile, alignment);
}

bool LabelBMFont::init(const std::string& text, const std::string& fntFile, TextHAlignment alignment)
{
    if (!Node::init()) {
        return false;
    }
    m_font = BMFontCache::getInstance()->getFont(fntFile);
    if (!m_font) {
        return false;
    }
    m_fntFile = fntFile;
    for (const std::string& page : m_font->pages) {
        // A picture that fails to load still takes its slot, because glyphs index this list by
        // page number.
        m_pages.emplace_back(TextureCache::getInstance()->addImage(page));
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_alignment = alignment;
    m_text = text;
    layOut();
    return true;
}

void LabelBMFont::setString(const std::string& text)
{
    if (text == m_text) {
        return;
    }
    m_text = text;
    layOut();
}

void LabelBMFont::setAlignment(TextHAlignment alignment)
{
    if (alignment == m_alignment) {
        return;
    }
    m_alignment = alignment;
    layOut();
}

void LabelBMFont::layOut()
{
    const std::vector<std::string_view> lines = splitLines(m_text);
    const float lineHeight = static_cast<float>(m_font->lineHeight);
    const float height = lineHeight * static_cast<float>(lines.size());
    float width = 0.0f;
    for (std::string_view line : lines) {
        width = std::max(width, m_font->lineWidth(line));
    }
    setContentSize(Size(width, height));

    m_glyphs.clear();
    // Label coordinates have y up, so lines are placed from the top down. With a line height of
    // 30, two lines start at 60 and 30; a glyph 20 high with a y offset of 4 on the first line
    // covers y 36 to 56.
    float lineTop = height;
    for (std::string_view line : lines) {
        const float startX = lineStartX(m_font->lineWidth(line));
        m_font->layOutLine(line, [&](char32_t, const BMFontGlyph& glyph, float pen) {
            if (glyph.width == 0 || glyph.height == 0) {
                return;
            }
            const float w = static_cast<float>(glyph.width);
            const float h = static_cast<float>(glyph.height);
            const float left = startX + pen + static_cast<float>(glyph.xOffset);
            const float top = lineTop - static_cast<float>(glyph.yOffset);
            m_glyphs.push_back(PlacedGlyph{glyph.page,
                                           Rect(static_cast<float>(glyph.x), static_cast<float>(glyph.y), w, h),
                                           Rect(left, top - h, w, h)});
        });
        lineTop -= lineHeight;
    }
}

float LabelBMFont::lineStartX(float lineWidth) const
{
    // The widest line has no room left, so alignment moves just the shorter ones: a 120 wide line
    // in a 200 wide label starts at 0, 40 or 80 for left, centre or right.
    const float room = getContentSize().width - lineWidth;
    switch (m_alignment) {
    case TextHAlignment::Center: return room * 0.5f;
    case TextHAlignment::Right: return room;
    case TextHAlignment::Left: break;
    }
    return 0.0f;
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (getDisplayedOpacity() == 0) {
        return;
    }
    const Color4B tint = PlacedQuad::tintOf(*this);
    for (const PlacedGlyph& glyph : m_glyphs) {
        Texture2D* page = m_pages[static_cast<std::size_t>(glyph.page)].get();
        // Glyphs on a missing page are skipped while those on other pages still draw.
        if (page) {
            renderer.drawQuad(PlacedQuad::make(page, glyph.source, glyph.placed, transform, tint));
        }
    }
}

} // namespace engine
