#pragma once

#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    // The code points of `text`. A byte that does not start a well-formed sequence (stray
    // continuation bytes, overlong forms, surrogates, a sequence cut short) becomes U+FFFD, so
    // damaged text still lays out, one replacement per bad byte.
    static std::u32string decode(std::string_view text);

    static constexpr char32_t kReplacement = 0xFFFD;
};

} // namespace engine
