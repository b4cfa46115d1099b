/*
 * Connects a currency's authored data with its persisted balance and with the floating cloud
 * effect. The balance lives in the attached save object alone, so until SetSave has run reads give
 * 0 and writes are dropped. Initialise registers the cloud case under the currency's type name,
 * which makes that name the key for spawning it.
 */
#include "velora/currencies/Currency.h"

#include "engine/storage/JsonReader.h"
#include "engine/storage/JsonWriter.h"
#include "velora/currencies/CurrenciesHelper.h"
#include "velora/currencies/FloatingCloud.h"
#include "velora/currencies/FloatingCloudSettings.h"

namespace Velora {

namespace {
// The element size of a cloud made from the currency's icon.
constexpr float ICON_ELEMENT_SIZE = 100.0f;
} // namespace

void Currency::Save::ToJson(Engine::JsonWriter& writer) const {
    writer.AddInt("amount", amount);
}

void Currency::Save::FromJson(const Engine::JsonReader& reader) {
    // A missing amount leaves the field as it was, so a fresh save keeps -1.
    if (auto stored = reader.GetInt("amount"))
        amount = *stored;
}

Currency::Currency(Velora::CurrencyType currencyType, int32_t defaultAmount,
                   std::shared_ptr<const Engine::Sprite> icon, bool displayAlways,
                   FloatingCloudCase floatingCloud)
    : currencyType(currencyType), defaultAmount(defaultAmount), icon(std::move(icon)),
      displayAlways(displayAlways), floatingCloud(std::move(floatingCloud)) {}

void Currency::Initialise() {
    if (!floatingCloud.AddToCloud())
        return;
    // A set template wins over the icon, and only the icon form needs an element size.
    FloatingCloudSettings settings =
        floatingCloud.SpecialTemplate().IsSet()
            ? FloatingCloudSettings(TypeName(currencyType), floatingCloud.SpecialTemplate())
            : FloatingCloudSettings(TypeName(currencyType), icon, glm::vec2(ICON_ELEMENT_SIZE));
    settings.SetAudio(floatingCloud.AppearAudioClip(), floatingCloud.CollectAudioClip());
    FloatingCloud::RegisterCase(settings);
}

int32_t Currency::Amount() const {
    return save ? save->Amount() : 0;
}

void Currency::SetAmount(int32_t value) {
    if (save)
        save->SetAmount(value);
}

std::string Currency::AmountFormatted() const {
    return CurrenciesHelper::Format(Amount());
}

std::string Currency::TypeName(Velora::CurrencyType type) {
    switch (type) {
    case Velora::CurrencyType::Coins:
        return "Coins";
    }
    // The number comes from the underlying value, so an unlisted type 7 gives "7".
    return std::to_string(static_cast<int32_t>(type));
}

} // namespace Velora
