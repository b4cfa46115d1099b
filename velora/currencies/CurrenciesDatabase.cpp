/*
 * Passes initialisation on to the authored currencies in order, skipping null entries.
 */
#include "velora/currencies/CurrenciesDatabase.h"

namespace Velora {

void CurrenciesDatabase::Initialise() {
    for (const auto& currency : currencies)
        if (currency)
            currency->Initialise();
}

} // namespace Velora
