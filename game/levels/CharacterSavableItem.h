#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/IWaitingTimerPreview.h"
#include "game/levels/Item.h"

#include <limits>

namespace Velora {

/// Editor marker for a swimmer: its kind and waiting share. While the editor runs, the swimmer's
/// countdown ring previews the share whenever it changes.
class CharacterSavableItem : public Engine::Component {
public:
    explicit CharacterSavableItem(float waitingPercentage = 1.0f) : waitingPercentage(waitingPercentage) {}

    ::Velora::Item Item() const { return item; }
    void SetItem(::Velora::Item value) { item = value; }
    float WaitingPercentage() const { return waitingPercentage; }
    void SetWaitingPercentage(float value) { waitingPercentage = value; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    ::Velora::Item item = ::Velora::Item::Character;
    float waitingPercentage;
    // The lowest float, so the first frame always shows the share.
    float shownPercentage = std::numeric_limits<float>::lowest();
    Engine::Ref<IWaitingTimerPreview> swimmer;
};

} // namespace Velora
