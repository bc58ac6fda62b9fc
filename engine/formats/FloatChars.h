#pragma once

#include <charconv>

namespace engine {

// std::from_chars for a float, the readers' one way to read a decimal: the same grammar (an
// optional '-', digits with an optional point and exponent, "inf", "nan"), the same end pointer and
// errors, and the correctly rounded value. Some standard libraries (libc++ 14, the one the
// browser's compiler ships) have only the whole-number forms; there scanFloatChars stands in.
std::from_chars_result parseFloatChars(const char* first, const char* last, float& value);

// The stand-in, built everywhere so that it is checked against the standard library's answer: it
// finds the end of the number by the same grammar and rounds through the C library's strtof.
std::from_chars_result scanFloatChars(const char* first, const char* last, float& value);

} // namespace engine
