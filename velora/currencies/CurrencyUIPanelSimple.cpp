/*
 * Shows one currency's icon and balance and keeps the label in step with changes. Creation leads
 * to Initialise through the controller when the panel is set to start by itself; Initialise then
 * fetches the currency, draws once and subscribes. The handler id doubles as the subscribed flag,
 * and destruction goes through Disable to drop the subscription.
 */
#include "velora/currencies/CurrencyUIPanelSimple.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/currencies/CurrenciesHelper.h"
#include "velora/currencies/Currency.h"

#include <string>

namespace Velora {

void CurrencyUIPanelSimple::SetText(Engine::Text* value) {
    text = value;
}

void CurrencyUIPanelSimple::SetIcon(Engine::Image* value) {
    icon = value;
}

void CurrencyUIPanelSimple::SetAddButton(Engine::Button* value) {
    addButton = value;
}

void CurrencyUIPanelSimple::OnCreated() {
    rectTransformRef = GetComponent<Engine::RectTransform>();
    if (initialiseOnStart) {
        // The panel may be gone by the time the currencies are initialised.
        const Engine::Ref<CurrencyUIPanelSimple> self(this);
        CurrenciesController::InvokeOrSubcrtibe([self] {
            if (CurrencyUIPanelSimple* panel = self.Get())
                panel->Initialise();
        });
    }
}

void CurrencyUIPanelSimple::OnDestroy() {
    Disable();
}

void CurrencyUIPanelSimple::Initialise() {
    if (isInitialised)
        return;
    currency = CurrenciesController::GetCurrency(currencyType);
    // isInitialised is still false here, so a later call can try again once the currency can be
    // found.
    if (!currency)
        return;
    if (Engine::Image* image = icon.Get())
        image->SetSprite(currency->Icon());
    isInitialised = true;
    Redraw();
    Activate();
}

void CurrencyUIPanelSimple::Redraw() {
    if (!currency)
        return;
    if (Engine::Text* label = text.Get())
        label->SetText(useFormattedAmount ? currency->AmountFormatted() : std::to_string(currency->Amount()));
}

void CurrencyUIPanelSimple::SetAmount(int32_t amount, bool format) {
    // Changes the label only; the next Redraw, for instance after a balance change, puts the real
    // balance back.
    if (Engine::Text* label = text.Get())
        label->SetText(format ? CurrenciesHelper::Format(amount) : std::to_string(amount));
}

void CurrencyUIPanelSimple::Activate() {
    // Subscribed once however often activated, so one change redraws once.
    if (!updateOnChange || !currency || changeHandler != 0)
        return;
    const Engine::Ref<CurrencyUIPanelSimple> self(this);
    changeHandler = currency->OnCurrencyChanged.Add([self](Velora::Currency&, int32_t) {
        if (CurrencyUIPanelSimple* panel = self.Get())
            panel->OnCurrencyChanged();
    });
}

void CurrencyUIPanelSimple::Disable() {
    if (!currency || changeHandler == 0)
        return;
    currency->OnCurrencyChanged.Remove(changeHandler);
    // 0 means not subscribed: a second Disable then returns early, and Activate can subscribe
    // again.
    changeHandler = 0;
}

void CurrencyUIPanelSimple::OnCurrencyChanged() {
    Redraw();
}

} // namespace Velora
