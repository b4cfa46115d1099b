#include "velora/currencies/CurrenciesHelper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Velora {

namespace {

constexpr std::array<const char*, 6> SUFFIXES{"", "K", "M", "B", "T", "Qa"};

// The value with a fixed number of decimals, a tie rounded away from zero. The float is expanded
// exactly first, so rounding sees its true digits rather than a double's rounding of them.
std::string Fixed(float value, int decimals) {
    // Locale-independent: a decimal-comma locale must not move the point this code looks for.
    char exact[96];
    const std::to_chars_result written =
        std::to_chars(exact, exact + sizeof exact, static_cast<double>(value), std::chars_format::fixed, 40);
    std::string text(exact, written.ptr);
    const size_t point = text.find('.');
    std::string kept = text.substr(0, point + 1 + static_cast<size_t>(decimals));
    const bool roundUp = text[point + 1 + static_cast<size_t>(decimals)] >= '5';
    if (decimals == 0)
        kept.pop_back();
    if (roundUp) {
        // Carry from the last digit kept, skipping the point.
        size_t i = kept.size();
        for (;;) {
            if (i == 0) {
                kept.insert(kept.begin(), '1');
                break;
            }
            --i;
            if (kept[i] == '.')
                continue;
            if (kept[i] == '9') {
                kept[i] = '0';
                continue;
            }
            ++kept[i];
            break;
        }
    }
    return kept;
}

bool EndsInZero(const std::string& text) {
    return !text.empty() && text.back() == '0';
}

void DropLast(std::string& text, size_t count) {
    text.erase(text.size() - std::min(count, text.size()));
}

} // namespace

std::string CurrenciesHelper::Format(int32_t value) {
    if (value < 1000)
        return std::to_string(value);

    float m = static_cast<float>(value);
    size_t k = 0;
    do {
        m /= 1000.0f;
        ++k;
    } while (m >= 1000.0f);

    std::string mantissa;
    if (m >= 100.0f) {
        mantissa = Fixed(std::floor(m), 0);
    } else if (m >= 10.0f) {
        mantissa = Fixed(m, 1);
        if (EndsInZero(mantissa))
            DropLast(mantissa, 2);
    } else {
        mantissa = Fixed(m, 2);
        if (EndsInZero(mantissa)) {
            DropLast(mantissa, 1);
            if (EndsInZero(mantissa))
                DropLast(mantissa, 2);
        }
    }
    return mantissa + (k < SUFFIXES.size() ? SUFFIXES[k] : "");
}

} // namespace Velora
