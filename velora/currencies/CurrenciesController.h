#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "velora/currencies/CurrenciesDatabase.h"
#include "velora/currencies/CurrencyChangeDelegate.h"
#include "velora/currencies/CurrencyType.h"
#include "velora/tween/TweenCallbacks.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velora {

/// Keeps the player's balances. The component initialises the currencies of its database once; from then
/// on every module reads and changes balances through the static operations, and every change marks the
/// save as required. Class-wide state is reset when the runtime shuts down.
class CurrenciesController : public Engine::Component {
public:
    /// Identifies a global callback, for its removal.
    using GlobalCallbackId = uint64_t;
    /// The prefix of the module's log lines.
    static constexpr const char* LOG_PREFIX = "[Currency Syste]: ";

    /// A controller over the authored database.
    explicit CurrenciesController(std::shared_ptr<Velora::CurrenciesDatabase> currenciesDatabase = nullptr)
        : currenciesDatabase(std::move(currenciesDatabase)) {}

    /// The authored database.
    Velora::CurrenciesDatabase* CurrenciesDatabase() const { return currenciesDatabase.get(); }
    /// Sets the database before the controller initialises.
    void SetCurrenciesDatabase(std::shared_ptr<Velora::CurrenciesDatabase> value) {
        currenciesDatabase = std::move(value);
    }

    /// Once per run: registers the currencies' clouds, maps each type to its first entry, attaches each
    /// balance from the save ("currency:" + the type's number; a new player gets the default), then calls
    /// the callbacks waiting for initialisation.
    void Initialise();

    /// True once a controller has initialised.
    static bool IsInitialised();
    /// The database's currencies, duplicates included.
    static const std::vector<std::shared_ptr<Currency>>& Currencies();

    /// Balance >= amount.
    static bool HasAmount(CurrencyType currencyType, int32_t amount);
    /// The balance; 0, with an error, for a type that was not initialised.
    static int32_t Get(CurrencyType currencyType);
    /// The currency used for the type, or null with an error.
    static std::shared_ptr<Currency> GetCurrency(CurrencyType currencyType);
    /// Sets the balance, marks the save as required and reports a difference of 0.
    static void Set(CurrencyType currencyType, int32_t amount);
    /// Adds to the balance (held at the 32-bit limits), marks the save as required, reports +amount.
    static void Add(CurrencyType currencyType, int32_t amount);
    /// Takes from the balance without testing it (callers test HasAmount), marks the save as required,
    /// reports -amount. The balance may go negative; it is held at the 32-bit limits.
    static void Substract(CurrencyType currencyType, int32_t amount);

    /// Adds the callback to every currency's change event.
    static GlobalCallbackId SubscribeGlobalCallback(CurrencyChangeDelegate callback);
    /// Removes a callback added by SubscribeGlobalCallback.
    static void UnsubscribeGlobalCallback(GlobalCallbackId id);

    /// Calls the callback now when initialised, else when initialisation ends.
    static void InvokeOrSubcrtibe(SimpleCallback callback);
    /// The callbacks waiting for initialisation; raised once, then cleared.
    static Engine::Event<> onModuleInitialised;

private:
    static void Change(Currency& currency, int64_t newAmount, int32_t difference);

    std::shared_ptr<Velora::CurrenciesDatabase> currenciesDatabase;
};

} // namespace Velora
