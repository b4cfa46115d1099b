#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/levels/CharacterSave.h"
#include "game/levels/IWaitingTimerPreview.h"

#include <cstdint>

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Velora::Tidewatch {

class WaitingTimerBehaviour;

/// A swimmer waiting at a fixed place for the boat, under its countdown ring. It is saved when the boat
/// reaches it while it waits, and drowns when its ring runs out first.
class CharacterBehaviour : public Engine::Component, public IWaitingTimerPreview {
public:
    CharacterBehaviour();

    /// Colour of the zone marker before the run.
    Engine::Color unselectedZoneColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// The swimmer's countdown ring.
    Engine::Ref<WaitingTimerBehaviour> waitingTimerRef;
    /// The node holding the swimmer's model; hidden when the swimmer is saved.
    Engine::Ref<Engine::SceneObject> graphicsHolderTransform;
    /// The ring buoy around the waiting swimmer; hidden when it drowns.
    Engine::Ref<Engine::SceneObject> bayRingObject;
    /// The zone marker shown before the run.
    Engine::Ref<Engine::SceneObject> zoneIdicatorObject;
    /// The zone marker's flat image, whose colour is set.
    Engine::Ref<Engine::SpriteRenderer> zoneIndicatorSprRenderer;

    /// Takes the swimmer's record and puts it in its placed state; called when a level is loaded.
    void Init(const CharacterSave& characterData);
    /// Back to the placed state: called whenever the level is reset, and by Init.
    void ResetCharacter();
    /// Starts the countdown and lets the swimmer be saved; called when a run starts.
    void RunSimulation();
    /// The boat has reached the swimmer: saved, when it is waiting; the registry's saved effect plays
    /// where it was.
    void Save();
    /// Previews a share on the countdown ring (level editing).
    void InitTimerForLevelEditor(float waitingPercentage) override;

    /// True while the swimmer waits during a run and can be saved.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }
    /// True once saved.
    bool IsSaved() const { return isSaved; }
    void SetIsSaved(bool value) { isSaved = value; }

    /// Hashes of the animation triggers "Drown" and "Idle".
    const int32_t DRAWN_HASH;
    const int32_t IDLE_HASH;

protected:
    void OnCreated() override;

private:
    void OnTimeIsUp();

    bool isActive = false;
    bool isSaved = false;
    CharacterSave data;
    Engine::Ref<Engine::Animator> animatorRef;
};

} // namespace Velora::Tidewatch
