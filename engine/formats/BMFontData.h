#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// One character's picture in a bitmap font and how it moves the pen.
struct BMFontGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the page picture, origin top-left
    int xOffset = 0, yOffset = 0;             // from the pen and from the line's top
    int xAdvance = 0;
    int page = 0;
};

// The contents of a BMFont text file (docs/formats/bmfont.md) as plain data: no textures.
struct BMFontData {
    std::string face;
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0, scaleH = 0;
    std::vector<std::string> pages;  // page pictures as asset paths, by page id
    std::unordered_map<char32_t, BMFontGlyph> glyphs;
    std::unordered_map<std::uint64_t, int> kernings;  // (first << 32) | second -> amount

    bool empty() const { return pages.empty(); }
    const BMFontGlyph* glyph(char32_t code) const;
    int kerning(char32_t first, char32_t second) const;

    // Lays one line (no '\n') out as a label draws it: calls visit(code, glyph, penX) for every
    // character the font has, with the pen where the glyph's origin goes, and returns the pen's
    // final x. Characters the font lacks are skipped.
    template <typename Visit>
    float layOutLine(std::string_view utf8Line, Visit&& visit) const;

    // The width of one line as the bitmap-font label lays it out; the one measure of text that
    // labels and word wrapping share.
    float lineWidth(std::string_view utf8Line) const;
    // The widest of the lines of `utf8Text` split at '\n'.
    float textWidth(std::string_view utf8Text) const;

    static std::uint64_t kerningKey(char32_t first, char32_t second)
    {
        return (static_cast<std::uint64_t>(first) << 32) | second;
    }

private:
    static std::u32string decode(std::string_view utf8);
};

template <typename Visit>
float BMFontData::layOutLine(std::string_view utf8Line, Visit&& visit) const
{
    float pen = 0.0f;
    char32_t previous = 0;
    bool hasPrevious = false;
    for (char32_t code : decode(utf8Line)) {
        const BMFontGlyph* found = glyph(code);
        if (!found) {
            continue;
        }
        if (hasPrevious) {
            pen += static_cast<float>(kerning(previous, code));
        }
        visit(code, *found, pen);
        pen += static_cast<float>(found->xAdvance);
        previous = code;
        hasPrevious = true;
    }
    return pen;
}

} // namespace engine
