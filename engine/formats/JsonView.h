#pragma once

#include "engine/base/Types.h"
#include "engine/formats/FormatError.h"
#include "engine/formats/FormatFiles.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Typed, checked access to one JSON value of a file we read. Every getter either returns a value
// of the asked type and range or throws FormatError naming where in the file the value is
// ("root.children[2].size") and what is wrong with it, so readers state their rules in one line
// each.
class JsonView {
public:
    JsonView(const nlohmann::json& value, std::string where);

    // Parses `text` as JSON and hands its top-level object to `read`. Malformed JSON and every
    // FormatError give one "damaged <kind>" log line and a default-constructed (empty) result.
    template <typename Result, typename Read>
    static Result parseDocument(std::string_view text, const std::string& sourceName, const char* kind, Read read)
    {
        try {
            const nlohmann::json document = nlohmann::json::parse(text);
            return read(JsonView(document, ""));
        } catch (const FormatError& error) {
            FormatFiles::reportDamaged(kind, sourceName, error.what());
        } catch (const nlohmann::json::exception& error) {
            FormatFiles::reportDamaged(kind, sourceName, error.what());
        }
        return Result();
    }

    const std::string& where() const { return m_where; }
    bool has(const char* key) const;

    JsonView member(const char* key) const;
    std::optional<JsonView> optionalMember(const char* key) const;
    // The elements of the array `key`; none when the key is absent.
    std::vector<JsonView> elements(const char* key) const;
    std::vector<std::string> strings(const char* key) const;

    std::string string(const char* key) const;
    std::string string(const char* key, const std::string& fallback) const;
    // Like string and strings, for names of shipped files: a name that could reach outside the
    // asset tree (FileUtils::isPackagedName) fails the file.
    std::string path(const char* key) const;
    std::string path(const char* key, const std::string& fallback) const;
    std::vector<std::string> paths(const char* key) const;
    int integer(const char* key) const;
    int integer(const char* key, int fallback) const;
    int integerIn(const char* key, int lowest, int highest) const;
    int integerIn(const char* key, int fallback, int lowest, int highest) const;
    float number(const char* key, float fallback) const;
    bool boolean(const char* key, bool fallback) const;
    Vec2 vec2(const char* key, Vec2 fallback) const;
    std::optional<Size> size(const char* key) const;
    Color3B color(const char* key, Color3B fallback) const;
    // A single number when `count` is 1, else an array of exactly `count` numbers.
    std::vector<float> numbers(const char* key, std::size_t count) const;

    // The value of the string `key` looked up in `choices`.
    template <typename E>
    E choice(const char* key, std::initializer_list<std::pair<const char*, E>> choices) const
    {
        const std::string text = string(key);
        for (const auto& [name, value] : choices) {
            if (text == name) {
                return value;
            }
        }
        failAt(key, "unknown value \"" + text + "\"");
    }
    template <typename E>
    E choice(const char* key, E fallback, std::initializer_list<std::pair<const char*, E>> choices) const
    {
        return has(key) ? choice(key, choices) : fallback;
    }

    [[noreturn]] void fail(const std::string& problem) const;
    [[noreturn]] void failAt(const char* key, const std::string& problem) const;

private:
    const nlohmann::json& required(const char* key) const;
    std::string whereOf(const char* key) const;
    void requirePackagedName(const char* key, const std::string& name) const;

    const nlohmann::json* m_value;
    std::string m_where;
};

} // namespace engine
