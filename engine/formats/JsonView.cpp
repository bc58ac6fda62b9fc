/*
 * Turns raw JSON values into checked C++ values and throws FormatError at the first one that
 * breaks a rule. Getters with a fallback or an optional result test has() first, then apply the
 * same checks as for a required value, so a present but wrong value throws instead of giving the
 * fallback. Values are looked up through required(), and nested views extend m_where with
 * whereOf(), which is how a message can name a deep place.
 */
#include "engine/formats/JsonView.h"

#include "engine/base/FileUtils.h"
#include "engine/formats/FormatError.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace engine {

// Keeps the address of `value`, not a copy, so the parsed document must outlive the view. The
// object check here lets the other methods look up keys without testing the type again.
JsonView::JsonView(const nlohmann::json& value, std::string where)
    : m_value(&value)
    , m_where(std::move(where))
{
    if (!m_value->is_object()) {
        fail(std::string("expected an object, found ") + m_value->type_name());
    }
}

// A key whose value is null counts as present, so the optional getters reject null instead of
// using their fallback.
bool JsonView::has(const char* key) const
{
    return m_value->contains(key);
}

JsonView JsonView::member(const char* key) const
{
    return JsonView(required(key), whereOf(key));
}

std::optional<JsonView> JsonView::optionalMember(const char* key) const
{
    if (!has(key)) {
        return std::nullopt;
    }
    return member(key);
}

std::vector<JsonView> JsonView::elements(const char* key) const
{
    std::vector<JsonView> result;
    if (!has(key)) {
        return result;
    }
    const nlohmann::json& array = required(key);
    if (!array.is_array()) {
        failAt(key, std::string("expected an array, found ") + array.type_name());
    }
    result.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        // The JsonView constructor runs for each element, so an entry that is not an object throws
        // here with its index: entry 2 of "children" under "root" is reported as root.children[2].
        result.emplace_back(array[i], whereOf(key) + "[" + std::to_string(i) + "]");
    }
    return result;
}

std::vector<std::string> JsonView::strings(const char* key) const
{
    std::vector<std::string> result;
    if (!has(key)) {
        return result;
    }
    const nlohmann::json& array = required(key);
    if (!array.is_array()) {
        failAt(key, std::string("expected an array of strings, found ") + array.type_name());
    }
    for (const nlohmann::json& item : array) {
        if (!item.is_string()) {
            failAt(key, std::string("expected an array of strings, found an element of type ") + item.type_name());
        }
        result.push_back(item.get<std::string>());
    }
    return result;
}

std::string JsonView::string(const char* key) const
{
    const nlohmann::json& value = required(key);
    if (!value.is_string()) {
        failAt(key, std::string("expected a string, found ") + value.type_name());
    }
    return value.get<std::string>();
}

std::string JsonView::string(const char* key, const std::string& fallback) const
{
    return has(key) ? string(key) : fallback;
}

std::string JsonView::path(const char* key) const
{
    std::string name = string(key);
    requirePackagedName(key, name);
    return name;
}

std::string JsonView::path(const char* key, const std::string& fallback) const
{
    return has(key) ? path(key) : fallback;
}

std::vector<std::string> JsonView::paths(const char* key) const
{
    std::vector<std::string> names = strings(key);
    for (const std::string& name : names) {
        requirePackagedName(key, name);
    }
    return names;
}

void JsonView::requirePackagedName(const char* key, const std::string& name) const
{
    // An empty name passes, so a caller that needs a file must test for it, as requiredPath in
    // LayoutReader.cpp does.
    if (!name.empty() && !FileUtils::isPackagedName(name)) {
        failAt(key, "\"" + name + "\" is not a path inside the asset tree (absolute, a backslash or \"..\")");
    }
}

int JsonView::integer(const char* key) const
{
    const nlohmann::json& value = required(key);
    if (!value.is_number()) {
        failAt(key, std::string("expected an integer, found ") + value.type_name());
    }
    const double number = value.get<double>();
    // The value goes through double so that 3.0 counts as an integer while 2.5 does not. The range
    // is tested before the cast because converting a double outside int, such as 3000000000, is
    // undefined behaviour.
    if (number != std::trunc(number) || number < INT_MIN || number > INT_MAX) {
        failAt(key, "expected an integer, found " + value.dump());
    }
    return static_cast<int>(number);
}

int JsonView::integer(const char* key, int fallback) const
{
    return has(key) ? integer(key) : fallback;
}

int JsonView::integerIn(const char* key, int lowest, int highest) const
{
    const int value = integer(key);
    if (value < lowest || value > highest) {
        failAt(key, std::to_string(value) + " lies outside " + std::to_string(lowest) + ".." + std::to_string(highest));
    }
    return value;
}

// The fallback is returned without a range check; only a value from the file has to lie in
// lowest..highest.
int JsonView::integerIn(const char* key, int fallback, int lowest, int highest) const
{
    if (!has(key)) {
        return fallback;
    }
    const int value = integer(key);
    if (value < lowest || value > highest) {
        failAt(key, std::to_string(value) + " lies outside " + std::to_string(lowest) + ".." + std::to_string(highest));
    }
    return value;
}

float JsonView::number(const char* key, float fallback) const
{
    if (!has(key)) {
        return fallback;
    }
    return numbers(key, 1).front();
}

bool JsonView::boolean(const char* key, bool fallback) const
{
    if (!has(key)) {
        return fallback;
    }
    const nlohmann::json& value = required(key);
    if (!value.is_boolean()) {
        failAt(key, std::string("expected true or false, found ") + value.type_name());
    }
    return value.get<bool>();
}

Vec2 JsonView::vec2(const char* key, Vec2 fallback) const
{
    if (!has(key)) {
        return fallback;
    }
    const std::vector<float> pair = numbers(key, 2);
    return {pair[0], pair[1]};
}

std::optional<Size> JsonView::size(const char* key) const
{
    if (!has(key)) {
        return std::nullopt;
    }
    const std::vector<float> pair = numbers(key, 2);
    // Zero is allowed. An absent key gives no value, so a caller can tell a missing size from
    // [0,0].
    if (pair[0] < 0.0f || pair[1] < 0.0f) {
        failAt(key, "a size cannot be negative");
    }
    return Size(pair[0], pair[1]);
}

Color3B JsonView::color(const char* key, Color3B fallback) const
{
    if (!has(key)) {
        return fallback;
    }
    const std::vector<float> rgb = numbers(key, 3);
    Color3B result;
    std::uint8_t* channels[] = {&result.r, &result.g, &result.b};
    for (std::size_t i = 0; i < 3; ++i) {
        // Tested before the cast to 8 bits: 255 passes, while 256, -1 and 127.5 fail the file
        // rather than wrap or lose their fraction.
        if (rgb[i] != std::trunc(rgb[i]) || rgb[i] < 0.0f || rgb[i] > 255.0f) {
            failAt(key, "colour channels are integers 0..255");
        }
        *channels[i] = static_cast<std::uint8_t>(rgb[i]);
    }
    return result;
}

void JsonView::fail(const std::string& problem) const
{
    throw FormatError((m_where.empty() ? std::string("top level") : m_where) + ": " + problem);
}

void JsonView::failAt(const char* key, const std::string& problem) const
{
    throw FormatError(whereOf(key) + ": " + problem);
}

// The returned reference points into the document. A missing key is reported at this object's own
// place, as in root: missing "name".
const nlohmann::json& JsonView::required(const char* key) const
{
    const auto found = m_value->find(key);
    if (found == m_value->end()) {
        fail(std::string("missing \"") + key + "\"");
    }
    return *found;
}

std::vector<float> JsonView::numbers(const char* key, std::size_t count) const
{
    const nlohmann::json& value = required(key);
    std::vector<const nlohmann::json*> items;
    // For a count of 1 the value itself is the item, so 5 is accepted and [5] fails as not being a
    // number.
    if (count == 1) {
        items.push_back(&value);
    } else if (value.is_array() && value.size() == count) {
        for (const nlohmann::json& item : value) {
            items.push_back(&item);
        }
    } else {
        failAt(key, "expected an array of " + std::to_string(count) + " numbers, found " + value.dump());
    }
    std::vector<float> result;
    for (const nlohmann::json* item : items) {
        if (!item->is_number()) {
            failAt(key, std::string("expected a number, found ") + item->type_name());
        }
        const double number = item->get<double>();
        // A double such as 1e300 is finite yet too large for float, so the limit is checked before
        // narrowing.
        if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
            failAt(key, "number out of range");
        }
        result.push_back(static_cast<float>(number));
    }
    return result;
}

// At the top level m_where is empty and the key stands alone, so no path starts with a dot:
// "root", then "root.children".
std::string JsonView::whereOf(const char* key) const
{
    return m_where.empty() ? std::string(key) : m_where + "." + key;
}

} // namespace engine
