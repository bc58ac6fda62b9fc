#include "engine/formats/FloatChars.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether [at, last) starts with the lower-case word, in any case.
bool startsWithWord(const char* at, const char* last, const char* word)
{
    for (; *word != '\0'; ++word, ++at) {
        if (at == last || lower(*at) != *word) {
            return false;
        }
    }
    return true;
}

// The end of "inf", "infinity", "nan" or "nan(chars)" at `at`, or nullptr.
const char* endOfSpecial(const char* at, const char* last)
{
    if (startsWithWord(at, last, "infinity")) {
        return at + 8;
    }
    if (startsWithWord(at, last, "inf")) {
        return at + 3;
    }
    if (!startsWithWord(at, last, "nan")) {
        return nullptr;
    }
    const char* end = at + 3;
    if (end != last && *end == '(') {
        const char* inside = end + 1;
        while (inside != last && (isDigit(*inside) || (lower(*inside) >= 'a' && lower(*inside) <= 'z') || *inside == '_')) {
            ++inside;
        }
        if (inside != last && *inside == ')') {
            return inside + 1;
        }
    }
    return end;
}

struct DecimalEnd {
    const char* end = nullptr;  // nullptr: no digits
    bool nonZeroDigit = false;
};

// Digits with an optional point, then an exponent only where it has digits of its own.
DecimalEnd endOfDecimal(const char* at, const char* last)
{
    DecimalEnd found;
    bool digits = false;
    const auto takeDigits = [&] {
        for (; at != last && isDigit(*at); ++at) {
            digits = true;
            found.nonZeroDigit = found.nonZeroDigit || *at != '0';
        }
    };
    takeDigits();
    if (at != last && *at == '.') {
        ++at;
        takeDigits();
    }
    if (!digits) {
        return found;
    }
    found.end = at;
    if (at != last && lower(*at) == 'e') {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        if (exponent != last && isDigit(*exponent)) {
            while (exponent != last && isDigit(*exponent)) {
                ++exponent;
            }
            found.end = exponent;
        }
    }
    return found;
}

} // namespace

std::from_chars_result scanFloatChars(const char* first, const char* last, float& value)
{
    const char* start = first != last && *first == '-' ? first + 1 : first;
    const char* end = endOfSpecial(start, last);
    bool nonZeroDigit = true;
    if (!end) {
        const DecimalEnd decimal = endOfDecimal(start, last);
        end = decimal.end;
        nonZeroDigit = decimal.nonZeroDigit;
    }
    if (!end) {
        return {first, std::errc::invalid_argument};
    }
    // strtof reads its own, wider grammar ("+", hexadecimal, spaces): it is given only the number found.
    const std::string number(first, end);
    const float read = std::strtof(number.c_str(), nullptr);
    const bool special = end != start && !isDigit(*start) && *start != '.';
    // Too large for a float, or so small that nothing of it is left, is out of range: the value stays.
    if (!special && (std::isinf(read) || (read == 0.0f && nonZeroDigit))) {
        return {end, std::errc::result_out_of_range};
    }
    value = read;
    return {end, std::errc()};
}

std::from_chars_result parseFloatChars(const char* first, const char* last, float& value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return scanFloatChars(first, last, value);
#endif
}

} // namespace engine
