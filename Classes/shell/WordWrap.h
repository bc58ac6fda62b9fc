#pragma once

#include <string>

namespace engine {
struct BMFontData;
}

// Word wrapping for labels of a bitmap font, measured in the font's own units (a label drawn at
// scale s shows width w as w * s). A word that does not fit moves to the next line, or is split
// with a hyphen when more than minRoom would stay empty; a split leaves at least three letters on
// each side, and no line begins with a punctuation mark. Every line keeps its trailing blank. A
// font with no glyphs measures nothing, so nothing wraps.
class WordWrap {
public:
    static std::string wrap(const engine::BMFontData& font, const char* text, int width, int minRoom);
    // The marks that close a word or a clause and so never begin a line.
    static bool isPunctuation(char c);
};
