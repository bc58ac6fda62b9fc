#pragma once

#include <string>

namespace engine {
struct BMFontData;
}

// Word wrapping for labels of a bitmap font: a word that does not fit moves to the next line, or
// is split with a hyphen when more than minRoom pixels would stay empty. Every line keeps its
// trailing blank. A font with no glyphs measures nothing, so nothing wraps.
class WordWrap {
public:
    static std::string wrap(const engine::BMFontData& font, const char* text, int width, int minRoom);
};
