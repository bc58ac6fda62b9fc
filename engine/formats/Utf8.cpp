/*
 * Turns UTF-8 bytes into code points in one forward pass. The lead byte gives the sequence length
 * and the first bits, continuation bytes add six bits apiece, and range checks then accept or
 * reject the value. A rejected sequence advances by one byte, so decoding resumes at the very next
 * one.
 */
#include "engine/formats/Utf8.h"

namespace engine {

namespace {

struct Lead {
    int length;       // bytes in the sequence, 0 when the byte cannot start one
    char32_t bits;    // the code-point bits the lead byte carries
    char32_t lowest;  // smaller values would be overlong
};

Lead leadOf(unsigned char byte)
{
    if (byte < 0x80) {
        return {1, byte, 0};
    }
    if ((byte & 0xE0) == 0xC0) {
        return {2, static_cast<char32_t>(byte & 0x1F), 0x80};
    }
    if ((byte & 0xF0) == 0xE0) {
        return {3, static_cast<char32_t>(byte & 0x0F), 0x800};
    }
    if ((byte & 0xF8) == 0xF0) {
        return {4, static_cast<char32_t>(byte & 0x07), 0x10000};
    }
    return {0, 0, 0};
}

} // namespace

std::u32string Utf8::decode(std::string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Lead lead = leadOf(static_cast<unsigned char>(text[i]));
        bool good = lead.length > 0 && i + static_cast<std::size_t>(lead.length) <= text.size();
        char32_t code = lead.bits;
        for (int k = 1; good && k < lead.length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            good = (byte & 0xC0) == 0x80;
            // The bytes E2 82 AC give 0x2, then 0x82, then 0x20AC.
            code = (code << 6) | (byte & 0x3F);
        }
        // C0 80 yields 0, below the two-byte minimum of 0x80, so both bytes end up as
        // replacements.
        good = good && code >= lead.lowest && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        result.push_back(good ? code : kReplacement);
        i += good ? static_cast<std::size_t>(lead.length) : 1;
    }
    return result;
}

} // namespace engine
