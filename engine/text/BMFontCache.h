#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/formats/BMFontData.h"

namespace engine {

// Every bitmap font read so far, by the path it was asked for (created on first use, never
// destroyed), so that a font file is read once however many labels use it. A font that could not
// be read is remembered too: it is reported once (by the reader) and not read again.
class BMFontCache {
public:
    static BMFontCache* getInstance();

    // The font, or null when the file is missing or damaged.
    std::shared_ptr<const BMFontData> getFont(const std::string& fntPath);
    void removeAllFonts();
    std::size_t getFontCount() const { return m_fonts.size(); }

private:
    BMFontCache() = default;

    std::unordered_map<std::string, std::shared_ptr<const BMFontData>> m_fonts;  // null: unreadable
};

} // namespace engine
