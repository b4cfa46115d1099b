#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "velora/currencies/CurrencyType.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Velora {

class Currency;

/// A balance panel: a currency's icon and amount, following its changes when asked to. It may be created
/// before the currencies are initialised; it then initialises as soon as they are.
class CurrencyUIPanelSimple : public Engine::Component {
public:
    // The authored fields; set them before the panel's object first becomes active.
    /// The currency the panel shows.
    void SetCurrencyType(Velora::CurrencyType value) { currencyType = value; }
    /// Initialise when created (or as soon as the currencies are), without waiting to be told.
    void SetInitialiseOnStart(bool value) { initialiseOnStart = value; }
    /// Follow every change of the balance once activated.
    void SetUpdateOnChange(bool value) { updateOnChange = value; }
    /// Show the balance in its short form (1.5K) rather than in full.
    void SetUseFormattedAmount(bool value) { useFormattedAmount = value; }
    /// The label that shows the amount.
    void SetText(Engine::Text* value);
    /// The image that shows the currency's icon.
    void SetIcon(Engine::Image* value);
    /// The add button, for pages that give it a use.
    void SetAddButton(Engine::Button* value);

    /// The amount's label.
    Engine::Text* Text() const { return text.Get(); }
    /// The currency's icon.
    Engine::Image* Icon() const { return icon.Get(); }
    /// The add button (no behaviour of its own here).
    Engine::Button* AddButton() const { return addButton.Get(); }
    /// The currency shown, once initialised.
    const std::shared_ptr<Velora::Currency>& Currency() const { return currency; }
    /// The panel's own rectangle.
    Engine::RectTransform* RectTransform() const { return rectTransformRef.Get(); }

    /// The first call takes the currency, shows its icon and balance and activates; later calls do nothing.
    void Initialise();
    /// Shows the balance, formatted or as a plain number.
    void Redraw();
    /// Shows the given amount instead of the balance.
    void SetAmount(int32_t amount, bool format);
    /// Follows every change of the balance, when the panel updates on change.
    void Activate();
    /// Stops following the balance.
    void Disable();

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    void OnCurrencyChanged();

    Velora::CurrencyType currencyType = Velora::CurrencyType::Coins;
    bool initialiseOnStart = false;
    bool updateOnChange = false;
    bool useFormattedAmount = false;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Button> addButton;

    std::shared_ptr<Velora::Currency> currency;
    Engine::Ref<Engine::RectTransform> rectTransformRef;
    bool isInitialised = false;
    Engine::HandlerId changeHandler = 0;
};

} // namespace Velora
