#pragma once

#include <clocale>
#include <locale>
#include <stdexcept>

namespace TestSupport {

/// Makes a locale that writes a decimal comma (de_DE.UTF-8) the process's locale for as long as it
/// lives: the C++ global locale and, through it, the C library's, which printf and strtod follow.
/// Active() is false when no such locale is installed (tools/setup.sh makes one).
class DecimalCommaLocale {
public:
    DecimalCommaLocale() {
        try {
            previous = std::locale::global(std::locale("de_DE.UTF-8"));
            active = true;
        } catch (const std::runtime_error&) {
            return;
        }
        const std::lconv* conventions = std::localeconv();
        if (conventions == nullptr || conventions->decimal_point[0] != ',') {
            std::locale::global(previous);
            active = false;
        }
    }
    ~DecimalCommaLocale() {
        if (active)
            std::locale::global(previous);
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool Active() const { return active; }

private:
    std::locale previous;
    bool active = false;
};

} // namespace TestSupport
