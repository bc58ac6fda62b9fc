#include "engine/base/UserDefault.h"

#include <charconv>
#include <cstring>
#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr const char* kRoot = "settings";
constexpr const char* kBool = "bool";
constexpr const char* kInt = "int";
} // namespace

UserDefault* UserDefault::getInstance()
{
    static UserDefault s_instance;
    return &s_instance;
}

std::string UserDefault::getFilePath()
{
    if (m_filePath.empty()) {
        m_filePath = FileUtils::getInstance()->getWritablePath() + kFileName;
    }
    return m_filePath;
}

void UserDefault::setFilePath(const std::string& path)
{
    m_filePath = path;
    m_loaded = false;
    m_unwritten = false;
    m_values.clear();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue)
{
    ensureLoaded();
    const auto found = m_values.find(key);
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
    m_values[key] = {Kind::Bool, value ? 1 : 0};
}

void UserDefault::setIntegerForKey(const std::string& key, int value)
{
    ensureLoaded();
    m_values[key] = {Kind::Int, value};
}

bool UserDefault::flush()
{
    ensureLoaded();
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot);
    for (const auto& [key, value] : m_values) {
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
    m_unwritten = !FileUtils::getInstance()->writeFileAtomically(getFilePath(), text.str());
    return !m_unwritten;
}

void UserDefault::ensureLoaded()
{
    if (!m_loaded) {
        m_loaded = true;
        load();
    }
}

void UserDefault::load()
{
    m_values.clear();
    const std::string path = getFilePath();
    if (!FileUtils::getInstance()->isFileExist(path)) {
        return;  // a fresh install: every key reads as its default
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    pugi::xml_node root = document.child(kRoot);
    if (!parsed || !root) {
        moveDamagedFileAside(parsed ? "no <settings> element" : parsed.description());
        return;
    }
    std::map<std::string, Value> values;
    for (pugi::xml_node entry : root.children()) {
        const std::string kind = entry.name();
        const pugi::xml_attribute key = entry.attribute("key");
        const pugi::xml_attribute value = entry.attribute("value");
        if ((kind != kBool && kind != kInt) || !key || !value || std::string(key.value()).empty()) {
            moveDamagedFileAside("an entry without a kind, key or value");
            return;
        }
        if (kind == kBool) {
            values[key.value()] = {Kind::Bool, value.as_bool() ? 1 : 0};
        } else {
            values[key.value()] = {Kind::Int, readNumber(path, key.value(), value.value())};
        }
    }
    m_values = std::move(values);
}

// A value that is no whole number reads as 0, like a missing one, and says so: the rest of the
// file is still good, and the next flush writes the key whole again.
int UserDefault::readNumber(const std::string& path, const char* key, const char* text)
{
    int number = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, number);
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
    if (const std::optional<std::string> aside = FileUtils::getInstance()->moveAside(path, problem)) {
        log("engine: the settings file %s is damaged (%s); it was moved to %s and defaults are used",
            path.c_str(), reason.c_str(), aside->c_str());
    } else {
        log("engine: the settings file %s is damaged (%s) and could not be moved aside: %s; using defaults",
            path.c_str(), reason.c_str(), problem.c_str());
    }
}

} // namespace engine
