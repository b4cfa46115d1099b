#include "velora/save/NameHash.h"

namespace Velora {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes one code point from the front of text and advances past it; malformed input yields U+FFFD and
// consumes the bytes up to the next plausible start.
char32_t NextCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    int length;
    char32_t code;
    char32_t minimum;
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07u;
        minimum = 0x10000;
    } else {
        text.remove_prefix(1);
        return REPLACEMENT;
    }
    int taken = 1;
    for (; taken < length; ++taken) {
        if (static_cast<size_t>(taken) >= text.size())
            break;
        const auto next = static_cast<unsigned char>(text[static_cast<size_t>(taken)]);
        if ((next & 0xC0) != 0x80)
            break;
        code = (code << 6) | (next & 0x3Fu);
    }
    text.remove_prefix(static_cast<size_t>(taken));
    if (taken < length || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return REPLACEMENT;
    return code;
}

} // namespace

int32_t NameHash::Of(std::string_view name) {
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    // Code units are fed in pairs: even positions into h1, odd ones into h2.
    bool even = true;
    auto feed = [&](uint32_t unit) {
        if (even)
            h1 = (h1 * 33u) ^ unit;
        else
            h2 = (h2 * 33u) ^ unit;
        even = !even;
    };
    while (!name.empty()) {
        const char32_t code = NextCodePoint(name);
        if (code == 0)
            break;
        if (code >= 0x10000) {
            const char32_t offset = code - 0x10000;
            feed(0xD800u + (offset >> 10));
            feed(0xDC00u + (offset & 0x3FFu));
        } else {
            feed(code);
        }
    }
    return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

} // namespace Velora
