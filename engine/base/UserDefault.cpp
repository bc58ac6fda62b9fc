/*
 * Keeps settings in a map in memory, filled from an XML file at first access and written back as a
 * whole document. Loading and reading a document from text share one parser, which fills a
 * separate map that replaces the current values when the whole text is accepted. Keys are checked
 * both when set and when read, so what is in the map can be written as XML.
 */
#include "engine/base/UserDefault.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <sstream>
#include <string_view>
#include <cstdio>

#include <pugixml.hpp>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr const char* kRoot = "settings";
constexpr const char* kBool = "bool";
constexpr const char* kInt = "int";

// The length of the UTF-8 sequence that starts `text` and the character it encodes, or 0 when
// the bytes are no well-formed sequence (overlong forms and surrogates included).
std::size_t decodeUtf8(std::string_view text, char32_t& character)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // The lead byte gives the length. 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could
    // start only overlong forms, and 0xF5 upward would pass 0x10FFFF, so these give 0. The text
    // must not be empty.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5                 ? 4 : 0;
    if (length == 0 || length > text.size()) {
        return 0;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. Bytes E2
    // 82 AC give 0x2, then 0x82, then 0x20AC.
    character = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        character = (character << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length: the smallest character that needs that many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character < 0xE000;
    return character < kSmallest[length] || surrogate || character > 0x10FFFF ? 0 : length;
}

// Characters an XML 1.0 document may hold at all (escaped or not).
bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           c >= 0x10000;
}

// The key as a log line can show it: bytes outside printable ASCII as \xNN.
std::string shown(std::string_view key)
{
    std::string text;
    for (const char byte : key) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x20 && value < 0x7F) {
            text += byte;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", value);
            text += escaped;
        }
    }
    return text;
}
} // namespace

bool UserDefault::isStorableKey(std::string_view key)
{
    if (key.empty()) {
        return false;
    }
    for (std::size_t at = 0; at < key.size();) {
        char32_t character = 0;
        const std::size_t length = decodeUtf8(key.substr(at), character);
        // A zero byte decodes well but is no XML character, so a key with one inside is refused;
        // document() passes keys as C strings and would cut it short there.
        if (length == 0 || !isXmlCharacter(character)) {
            return false;
        }
        at += length;
    }
    return true;
}

bool UserDefault::acceptsKey(const std::string& key)
{
    if (isStorableKey(key)) {
        return true;
    }
    log("engine: the settings key \"%s\" is not stored: a key must be UTF-8 text that XML can hold", shown(key).c_str());
    return false;
}

UserDefault* UserDefault::getInstance()
{
    static UserDefault s_instance;
    return &s_instance;
}

std::string UserDefault::getFilePath()
{
    // Worked out at first use and then kept; setting an empty path brings the default back.
    if (m_filePath.empty()) {
        m_filePath = FileUtils::getInstance()->getWritablePath() + kFileName;
    }
    return m_filePath;
}

void UserDefault::setFilePath(const std::string& path)
{
    // Values not yet flushed are dropped here; the next get, set or flush loads the new file.
    m_filePath = path;
    m_loaded = false;
    m_unwritten = false;
    m_values.clear();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue)
{
    ensureLoaded();
    const auto found = m_values.find(key);
    // The kind is not checked on reading: an integer entry of 5 reads as true here, and a bool
    // entry reads as 0 or 1 through getIntegerForKey.
    return found == m_values.end() ? defaultValue : found->second.number != 0;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue)
{
    ensureLoaded();
    const auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : found->second.number;
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    ensureLoaded();
    if (acceptsKey(key)) {
        m_values[key] = {Kind::Bool, value ? 1 : 0};
    }
}

void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    ensureLoaded();
    if (acceptsKey(key)) {
        m_values[key] = {Kind::Int, value};
    }
}

bool UserDefault::flush()
{
    ensureLoaded();
    // Tested before the count, so a held flush reports success, writes nothing and uses up none of
    // the flushes left.
    if (m_flushesHeld) {
        return true;
    }
    if (m_flushesLeft == 0) {
        return false;
    }
    // A negative count means no limit and is left alone. After refuseFlushesAfter(1), the first
    // flush takes the count to 0 and writes; the second stops above.
    if (m_flushesLeft > 0) {
        --m_flushesLeft;
    }
    m_unwritten = !FileUtils::getInstance()->writeFileAtomically(getFilePath(), document());
    return !m_unwritten;
}

std::string UserDefault::document()
{
    return document([](const std::string&) { return true; });
}

std::string UserDefault::document(const std::function<bool(const std::string&)>& keep)
{
    ensureLoaded();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    // The map is ordered by key, so equal values give the same text whatever order they were set
    // in.
    for (const auto& [key, value] : m_values) {
        if (!keep(key)) {
            continue;
        }
        pugi::xml_node entry = root.append_child(value.kind == Kind::Bool ? kBool : kInt);
        entry.append_attribute("key") = key.c_str();
        if (value.kind == Kind::Bool) {
            entry.append_attribute("value") = value.number != 0 ? "true" : "false";
        } else {
            entry.append_attribute("value") = value.number;
        }
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

bool UserDefault::readDocument(const std::string& text)
{
    return readDocumentKeeping(text, [](const std::string&) { return false; });
}

bool UserDefault::readDocumentKeeping(const std::string& text, const std::function<bool(const std::string&)>& kept)
{
    // Loaded first, because the current values of the kept keys are needed below, and a load
    // coming later would replace what is read here.
    ensureLoaded();
    pugi::xml_document document;
    std::map<std::string, Value> values;
    std::string reason;
    if (!document.load_string(text.c_str()) || !readValues(document, getFilePath(), values, reason)) {
        return false;
    }
    // The text's own entries for kept keys go first, then the current ones are copied in. With "a"
    // kept, a=1 in the text and a=2 in memory give a=2; if memory has no "a", the result has none
    // either.
    std::erase_if(values, [&](const auto& entry) { return kept(entry.first); });
    for (const auto& [key, value] : m_values) {
        if (kept(key)) {
            values.emplace(key, value);
        }
    }
    m_values = std::move(values);
    return true;
}

void UserDefault::ensureLoaded()
{
    if (!m_loaded) {
        // Set before loading, so a damaged file is tried once and not again at each access.
        m_loaded = true;
        load();
    }
}

void UserDefault::load()
{
    m_values.clear();
    const std::string path = getFilePath();
    if (FileUtils::isLinkLeavingItsFolder(path)) {
        moveDamagedFileAside("it is a link leading out of its folder, which is not followed");
        return;
    }
    if (!FileUtils::getInstance()->isFileExist(path)) {
        return;  // a fresh install: every key reads as its default
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    // A separate map, so entries read before a bad one never reach m_values.
    std::map<std::string, Value> values;
    std::string reason = parsed ? "" : parsed.description();
    if (!parsed || !readValues(document, path, values, reason)) {
        moveDamagedFileAside(reason);
        return;
    }
    m_values = std::move(values);
}

bool UserDefault::readValues(const pugi::xml_document& document, const std::string& path,
                             std::map<std::string, Value>& values, std::string& reason)
{
    pugi::xml_node root = document.child(kRoot);
    if (!root) {
        reason = "no <settings> element";
        return false;
    }
    for (pugi::xml_node entry : root.children()) {
        const std::string kind = entry.name();
        const pugi::xml_attribute key = entry.attribute("key");
        const pugi::xml_attribute value = entry.attribute("value");
        // One malformed entry rejects the whole document, unlike an unstorable key or a bad
        // number, which affects just its own entry.
        if ((kind != kBool && kind != kInt) || !key || !value || std::string(key.value()).empty()) {
            reason = "an entry without a kind, key or value";
            return false;
        }
        if (!isStorableKey(key.value())) {
            // Written by something else: no key of ours, and it could not be written back as XML.
            log("engine: the settings file %s holds the key \"%s\", which is no UTF-8 text XML can hold; it is dropped",
                path.c_str(), shown(key.value()).c_str());
            continue;
        }
        if (kind == kBool) {
            // When a key comes twice, the later entry wins.
            values[key.value()] = {Kind::Bool, value.as_bool() ? 1 : 0};
        } else {
            values[key.value()] = {Kind::Int, readNumber(path, key.value(), value.value())};
        }
    }
    return true;
}

// A value that is no whole number reads as 0, like a missing one, and says so: the rest of the
// file is still good, and the next flush writes the key whole again.
int UserDefault::readNumber(const std::string& path, const char* key, const char* text)
{
    int number = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, number);
    // The whole text must be used up: "12abc" stops at "a", an empty value has no digits and
    // "3000000000" does not fit an int, so each reads as 0, while "-5" is taken.
    if (error != std::errc() || stop != end) {
        log("engine: the settings file %s gives \"%s\" the value \"%s\", which is no whole number; it reads as 0",
            path.c_str(), key, text);
        return 0;
    }
    return number;
}

// Kept under a dated name, so that a second damaged file never replaces the first one kept.
void UserDefault::moveDamagedFileAside(const std::string& reason)
{
    const std::string path = getFilePath();
    std::string problem;
    // Moved or not, load() has already emptied m_values, so every key reads as its default.
    if (const std::optional<std::string> aside = FileUtils::getInstance()->moveAside(path, problem)) {
        log("engine: the settings file %s is damaged (%s); it was moved to %s and defaults are used",
            path.c_str(), reason.c_str(), aside->c_str());
    } else {
        log("engine: the settings file %s is damaged (%s) and could not be moved aside: %s; using defaults",
            path.c_str(), reason.c_str(), problem.c_str());
    }
}

} // namespace engine
