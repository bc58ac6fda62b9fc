/*
 * Looks up glyphs and kerning and measures text, taking widths from layOutLine with a visitor that
 * does nothing, so kerning and skipped characters count as they do when drawing.
 */
#include "engine/formats/BMFontData.h"

#include "engine/formats/Utf8.h"

#include <algorithm>

namespace engine {

const BMFontGlyph* BMFontData::glyph(char32_t code) const
{
    const auto found = glyphs.find(code);
    return found == glyphs.end() ? nullptr : &found->second;
}

int BMFontData::kerning(char32_t first, char32_t second) const
{
    const auto found = kernings.find(kerningKey(first, second));
    return found == kernings.end() ? 0 : found->second;
}

float BMFontData::lineWidth(std::string_view utf8Line) const
{
    return layOutLine(utf8Line, [](char32_t, const BMFontGlyph&, float) {});
}

float BMFontData::textWidth(std::string_view utf8Text) const
{
    float widest = 0.0f;
    std::size_t start = 0;
    // With `<=`, a text ending in '\n' still yields its last, empty line. For "ab\nc" the lines
    // start at 0 and 3, and the next start, 5, ends the loop.
    while (start <= utf8Text.size()) {
        const std::size_t end = std::min(utf8Text.find('\n', start), utf8Text.size());
        widest = std::max(widest, lineWidth(utf8Text.substr(start, end - start)));
        start = end + 1;
    }
    return widest;
}

std::u32string BMFontData::decode(std::string_view utf8)
{
    return Utf8::decode(utf8);
}

} // namespace engine
