/*
 * Reads a font on its first request and shares ownership of the result, so a label's font outlives
 * removeAllFonts(); the next request after that reads the file again.
 */
#include "engine/text/BMFontCache.h"

#include "engine/formats/BMFontReader.h"

namespace engine {

BMFontCache* BMFontCache::getInstance()
{
    static BMFontCache* instance = new BMFontCache();
    return instance;
}

std::shared_ptr<const BMFontData> BMFontCache::getFont(const std::string& fntPath)
{
    const auto found = m_fonts.find(fntPath);
    if (found != m_fonts.end()) {
        return found->second;
    }
    auto font = std::make_shared<BMFontData>(BMFontReader::readFile(fntPath));
    // An empty font is stored as null, which later lookups find.
    std::shared_ptr<const BMFontData> kept = font->empty() ? nullptr : std::move(font);
    m_fonts.emplace(fntPath, kept);
    return kept;
}

void BMFontCache::removeAllFonts() { m_fonts.clear(); }

} // namespace engine
