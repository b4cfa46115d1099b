/*
 * Holds the run's wallet: the currencies taken from the database, an index from type to currency,
 * and the global listeners spread over them. Initialise fills it once, gives each currency its
 * saved or default balance, and then releases the waiting callbacks. Afterwards the static
 * operations find a currency by type and make their changes through Change. Until Initialise has
 * run, lookups by type fail with a logged error.
 */
#include "velora/currencies/CurrenciesController.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/Ref.h"
#include "velora/save/SaveController.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

namespace Velora {

Engine::Event<> CurrenciesController::onModuleInitialised;

namespace {

struct CurrenciesState {
    Engine::Ref<CurrenciesController> currenciesController;
    std::vector<std::shared_ptr<Currency>> currencies;
    // Positions in currencies, so that list mustn't be reordered or shortened after Initialise.
    std::map<CurrencyType, size_t> currenciesLink;
    bool isInitialised = false;
    // Each global callback is one handler per currency.
    std::map<CurrenciesController::GlobalCallbackId, std::vector<std::pair<Currency*, Engine::HandlerId>>>
        globalCallbacks;
    CurrenciesController::GlobalCallbackId lastGlobalCallback = 0;

    // The currencies are authored and may serve another run: this run's listeners and save objects go.
    void OnRunEnd() {
        for (const auto& currency : currencies) {
            currency->OnCurrencyChanged.Clear();
            currency->SetSave(nullptr);
        }
        CurrenciesController::onModuleInitialised.Clear();
    }
};

CurrenciesState& Wallet() {
    return Engine::RunState<CurrenciesState>();
}

// The number is part of the stored key: a type with value 2 is saved as "currency:2", so
// renumbering the enum detaches existing balances.
std::string SaveName(CurrencyType type) {
    return "currency:" + std::to_string(static_cast<int32_t>(type));
}

int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

void CurrenciesController::Initialise() {
    CurrenciesState& s = Wallet();
    if (s.isInitialised)
        return;
    s.currenciesController = this;

    if (currenciesDatabase)
        currenciesDatabase->Initialise();
    // Null entries are left out here, so later loops dereference without a test. With no database
    // the list stays empty, but initialisation still completes and the waiting callbacks run.
    s.currencies.clear();
    if (currenciesDatabase)
        for (const auto& currency : currenciesDatabase->Currencies())
            if (currency)
                s.currencies.push_back(currency);
    s.currenciesLink.clear();

    for (size_t i = 0; i < s.currencies.size(); ++i) {
        Currency& currency = *s.currencies[i];
        // emplace keeps an existing entry, so the first currency of a type wins; a later one is
        // logged but still gets a save.
        if (!s.currenciesLink.emplace(currency.CurrencyType(), i).second)
            Engine::Log::Error(std::string(LOG_PREFIX) + "Currency with type " +
                               Currency::TypeName(currency.CurrencyType()) + " added to database twice!");
        auto save = SaveController::GetSaveObject<Currency::Save>(SaveName(currency.CurrencyType()));
        // Without a loaded save the balance still works for this run; it is simply not kept.
        if (!save)
            save = std::make_shared<Currency::Save>();
        // -1 is read as no balance yet, which lets a stored 0 stay 0 instead of turning into the
        // default.
        if (save->Amount() == -1)
            save->SetAmount(currency.DefaultAmount());
        currency.SetSave(std::move(save));
    }

    // Set before raising, so a waiting callback that calls InvokeOrSubcrtibe has its own callback
    // run at once instead of added to an event about to be cleared.
    s.isInitialised = true;
    onModuleInitialised.Raise();
    onModuleInitialised.Clear();
}

bool CurrenciesController::IsInitialised() {
    return Wallet().isInitialised;
}

const std::vector<std::shared_ptr<Currency>>& CurrenciesController::Currencies() {
    return Wallet().currencies;
}

std::shared_ptr<Currency> CurrenciesController::GetCurrency(CurrencyType currencyType) {
    const CurrenciesState& s = Wallet();
    const auto it = s.currenciesLink.find(currencyType);
    if (it == s.currenciesLink.end()) {
        Engine::Log::Error(std::string(LOG_PREFIX) + "Currency with type " +
                           Currency::TypeName(currencyType) + " is not initialised!");
        return nullptr;
    }
    return s.currencies[it->second];
}

bool CurrenciesController::HasAmount(CurrencyType currencyType, int32_t amount) {
    const auto currency = GetCurrency(currencyType);
    return currency != nullptr && currency->Amount() >= amount;
}

int32_t CurrenciesController::Get(CurrencyType currencyType) {
    const auto currency = GetCurrency(currencyType);
    return currency != nullptr ? currency->Amount() : 0;
}

// Listeners run last and so read the new balance. The difference is what was asked for, not what
// the limits allowed: adding 10 at 2147483647 leaves the balance there and reports 10.
void CurrenciesController::Change(Currency& currency, int64_t newAmount, int32_t difference) {
    currency.SetAmount(Clamped(newAmount));
    SaveController::MarkAsSaveIsRequired();
    currency.OnCurrencyChanged.Raise(currency, difference);
}

void CurrenciesController::Set(CurrencyType currencyType, int32_t amount) {
    if (const auto currency = GetCurrency(currencyType))
        Change(*currency, amount, 0);
}

void CurrenciesController::Add(CurrencyType currencyType, int32_t amount) {
    if (const auto currency = GetCurrency(currencyType))
        Change(*currency, int64_t{currency->Amount()} + amount, amount);
}

// Works in 64 bits because even the negation can overflow: taking -2147483648 gives a difference
// of 2147483648, which is held at 2147483647.
void CurrenciesController::Substract(CurrencyType currencyType, int32_t amount) {
    if (const auto currency = GetCurrency(currencyType))
        Change(*currency, int64_t{currency->Amount()} - amount, Clamped(-int64_t{amount}));
}

// Covers only the currencies registered at this moment, so before Initialise the id has no
// handlers behind it.
CurrenciesController::GlobalCallbackId
CurrenciesController::SubscribeGlobalCallback(CurrencyChangeDelegate callback) {
    CurrenciesState& s = Wallet();
    const GlobalCallbackId id = ++s.lastGlobalCallback;
    auto& handlers = s.globalCallbacks[id];
    for (const auto& currency : s.currencies)
        handlers.emplace_back(currency.get(), currency->OnCurrencyChanged.Add(callback));
    return id;
}

void CurrenciesController::UnsubscribeGlobalCallback(GlobalCallbackId id) {
    CurrenciesState& s = Wallet();
    const auto it = s.globalCallbacks.find(id);
    if (it == s.globalCallbacks.end())
        return;
    // The raw pointers are still valid because the wallet's list shares ownership of the
    // currencies.
    for (const auto& [currency, handler] : it->second)
        currency->OnCurrencyChanged.Remove(handler);
    s.globalCallbacks.erase(it);
}

void CurrenciesController::InvokeOrSubcrtibe(SimpleCallback callback) {
    if (!callback)
        return;
    if (Wallet().isInitialised) {
        callback();
        return;
    }
    onModuleInitialised.Add(std::move(callback));
}

} // namespace Velora
