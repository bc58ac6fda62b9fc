#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/formats/BMFontData.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };

// Text drawn from a bitmap font (docs/formats/bmfont.md). Lines split at '\n'; the content size
// is the measured text: the widest line by the font's own line measure, and the line height times
// the number of lines. The anchor point starts at the centre; colour and opacity tint the glyphs.
class LabelBMFont : public Node {
public:
    // Null (the font cache has logged why) when the font cannot be read.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile,
                               TextHAlignment alignment = TextHAlignment::Left);

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return m_alignment; }
    const std::string& getFntFile() const { return m_fntFile; }
    const BMFontData& getFont() const { return *m_font; }
    // How many glyph pictures the text lays out (characters the font lacks and blanks have none).
    std::size_t getGlyphCount() const { return m_glyphs.size(); }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    LabelBMFont() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(const std::string& text, const std::string& fntFile, TextHAlignment alignment);

private:
    struct PlacedGlyph {
        int page = 0;
        Rect source;  // in the page picture, origin top-left
        Rect placed;  // in the label, origin bottom-left, y up
    };

    void layOut();
    float lineStartX(float lineWidth) const;

    std::string m_text;
    std::string m_fntFile;
    TextHAlignment m_alignment = TextHAlignment::Left;
    std::shared_ptr<const BMFontData> m_font;
    std::vector<RefPtr<Texture2D>> m_pages;  // by page id; null when a picture is missing
    std::vector<PlacedGlyph> m_glyphs;
};

} // namespace engine
