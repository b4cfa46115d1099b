#pragma once

#include "velora/currencies/Currency.h"

#include <memory>
#include <vector>

namespace Velora {

/// The authored currencies.
class CurrenciesDatabase {
public:
    /// A database of the authored currencies.
    explicit CurrenciesDatabase(std::vector<std::shared_ptr<Currency>> currencies = {})
        : currencies(std::move(currencies)) {}

    /// The currencies in authored order.
    const std::vector<std::shared_ptr<Currency>>& Currencies() const { return currencies; }
    /// Initialises each currency in order (their floating clouds register).
    void Initialise();

private:
    std::vector<std::shared_ptr<Currency>> currencies;
};

} // namespace Velora
