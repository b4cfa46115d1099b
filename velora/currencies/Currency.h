#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "velora/audio/AudioSettings.h"
#include "velora/currencies/CurrencyType.h"
#include "velora/save/ISaveObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Velora {

/// One currency of the currencies database: its authored look and default, and at run time the balance
/// kept in its save object.
class Currency {
public:
    /// How a currency takes part in the floating cloud effect.
    class FloatingCloudCase {
    public:
        /// No cloud.
        FloatingCloudCase() : addToCloud(false), radius(0.0f) {}
        /// An authored case.
        FloatingCloudCase(bool addToCloud, float radius, Engine::Template specialTemplate,
                          AudioClipRef appearAudioClip, AudioClipRef collectAudioClip)
            : addToCloud(addToCloud), radius(radius), specialTemplate(std::move(specialTemplate)),
              appearAudioClip(std::move(appearAudioClip)), collectAudioClip(std::move(collectAudioClip)) {}

        /// Register a floating cloud for this currency.
        bool AddToCloud() const { return addToCloud; }
        /// Authored, not used by the effect.
        float Radius() const { return radius; }
        /// The flying element; unset to use the currency's icon.
        const Engine::Template& SpecialTemplate() const { return specialTemplate; }
        /// Played when a cloud starts; may be none.
        const AudioClipRef& AppearAudioClip() const { return appearAudioClip; }
        /// Played as each element arrives; may be none.
        const AudioClipRef& CollectAudioClip() const { return collectAudioClip; }

    private:
        bool addToCloud;
        float radius;
        Engine::Template specialTemplate;
        AudioClipRef appearAudioClip;
        AudioClipRef collectAudioClip;
    };

    /// The persisted balance; -1 until a balance was first given.
    class Save final : public ISaveObject {
    public:
        /// The balance, or -1 when never saved.
        int32_t Amount() const { return amount; }
        /// Sets the balance.
        void SetAmount(int32_t value) { amount = value; }

        /// Nothing to copy: the balance is its own stored field.
        void Flush() override {}
        /// {"amount":...}
        void ToJson(Engine::JsonWriter& writer) const override;
        /// Takes "amount" when it is a 32-bit integer.
        void FromJson(const Engine::JsonReader& reader) override;

    private:
        int32_t amount = -1;
    };

    /// An authored currency.
    Currency(Velora::CurrencyType currencyType, int32_t defaultAmount,
             std::shared_ptr<const Engine::Sprite> icon = nullptr, bool displayAlways = false,
             FloatingCloudCase floatingCloud = {});
    /// Listeners hold on to one currency; it is never copied.
    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    /// Registers the currency's floating cloud when its case asks for one.
    void Initialise();

    /// The currency's type; one entry per type is used.
    Velora::CurrencyType CurrencyType() const { return currencyType; }
    /// The balance of a new player.
    int32_t DefaultAmount() const { return defaultAmount; }
    /// The sprite shown for the currency.
    const std::shared_ptr<const Engine::Sprite>& Icon() const { return icon; }
    /// A display flag for currency bars.
    bool DisplayAlways() const { return displayAlways; }
    /// How the currency takes part in the floating cloud effect.
    const FloatingCloudCase& GetFloatingCloudCase() const { return floatingCloud; }

    /// The balance; 0 while no save object is attached.
    int32_t Amount() const;
    /// Writes the balance straight into the save object: no event, nothing marked for saving.
    void SetAmount(int32_t value);
    /// The balance as CurrenciesHelper::Format shows it.
    std::string AmountFormatted() const;

    /// The attached save object, or null before the controller initialises.
    const std::shared_ptr<Save>& GetSave() const { return save; }
    /// Attaches the persisted balance.
    void SetSave(std::shared_ptr<Save> value) { save = std::move(value); }

    /// The name of a currency type ("Coins"), or its number for a value the enumeration lacks.
    static std::string TypeName(Velora::CurrencyType type);

    /// Raised on every change through the controller with the difference.
    Engine::Event<Currency&, int32_t> OnCurrencyChanged;

private:
    Velora::CurrencyType currencyType;
    int32_t defaultAmount;
    std::shared_ptr<const Engine::Sprite> icon;
    bool displayAlways;
    FloatingCloudCase floatingCloud;
    std::shared_ptr<Save> save;
};

} // namespace Velora
