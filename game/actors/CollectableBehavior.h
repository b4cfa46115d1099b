#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/actors/IInteractable.h"
#include "velora/currencies/CurrencyType.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Animator;
class MeshRenderer;
} // namespace Engine

namespace Velora {
class TweenCase;
} // namespace Velora

namespace Velora::Tidewatch {

/// A coin on the water. The coins of a level come into view one after another when it loads; the boat
/// picks one up by touching it, which counts it for the level, plays the registry's sparkle where it was
/// and hides it after its pick-up animation.
class CollectableBehavior : public Engine::Component, public IInteractable {
public:
    /// Coins initialised since the last reset; drives the staggered appearance.
    static int32_t Counter();
    static void SetCounter(int32_t value);
    /// Counter = 0, and every appearance still pending is cancelled; called when a level is loaded,
    /// before its items are placed.
    static void ResetCounter();

    /// Hashes of the animation names "Idle" and "PickUp".
    static const int32_t IDLE_HASH;
    static const int32_t PICK_UP_HASH;

    /// The coin's animation controller.
    Engine::Ref<Engine::Animator> animator;
    /// The coin's visible mesh; hidden until the coin comes into view.
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
    /// The currency the coin pays.
    CurrencyType currency = CurrencyType::Coins;

    /// Hides the coin and schedules its appearance after Counter x 0.05 s, then counts it.
    void Init();
    /// Picked up by the boat, while available.
    void Interact() override;
    /// Back in view and available at once, whatever happened during the run.
    void Reinit() override;

    /// True while the coin can be picked up.
    bool Available() const { return available; }

private:
    void Appear();

    std::shared_ptr<TweenCase> delayedCallTween;
    bool available = false;
};

} // namespace Velora::Tidewatch
