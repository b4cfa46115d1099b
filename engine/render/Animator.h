#pragma once

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorStateInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Plays named states, each a clip posing the object, on one or more layers. States and triggers are
/// addressed by the 32-bit hash of their names. A trigger stays set until a transition takes it: every
/// transition leads from any state to its target state when its trigger is set. Layers advance in game
/// time in Update. The pose of the object and its children when the animator is first bound is kept,
/// and Rebind restores it.
class Animator : public Component {
public:
    /// The hash by which states and triggers are named: CRC-32 of the name's UTF-8 bytes.
    static int32_t StringToHash(std::string_view name);

    /// Adds a layer and returns its index; layer 0 exists from the start.
    int AddLayer(std::string name);
    int LayerCount() const { return static_cast<int>(layers.size()); }
    /// Adds a state playing a clip; the first state of a layer is its default state. Returns its hash.
    int32_t AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip, int layer = 0,
                     float speed = 1.0f);
    /// Makes an existing state the one the layer starts in.
    void SetDefaultState(int32_t stateHash, int layer = 0);
    /// When the trigger is set, the layer goes (from any state) to the named state, at its start.
    void AddTransition(std::string_view triggerName, std::string_view stateName, int layer = 0);
    bool HasState(int32_t stateHash, int layer = 0) const;

    /// Goes to a state. layer -1 takes the first layer that has it. Without a time the state starts
    /// at 0 unless it is already playing, which then goes on; with one it starts at that normalised
    /// time. The pose is applied at once. An unknown state is logged and ignored.
    void Play(int32_t stateHash, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    void SetTrigger(int32_t hash);
    void ResetTrigger(int32_t hash);
    bool IsTriggerSet(int32_t hash) const;
    /// Back to the bound pose and every layer's default state at time 0, with no trigger set.
    void Rebind();

    /// What a layer is playing (an empty record for a layer that does not exist).
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// Multiplies the rate at which every layer advances.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Advances the layers by a number of seconds and poses the object.
    void Advance(float seconds);

protected:
    void OnCreated() override;
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        int32_t hash;
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed;
    };
    struct Transition {
        int32_t trigger;
        int32_t target;
    };
    struct Layer {
        std::string name;
        std::vector<State> states;
        std::vector<Transition> transitions;
        int32_t defaultState = 0;
        int current = -1;
        float normalizedTime = 0.0f;
        /// Entered by a trigger in this step: it shows its first pose before it advances.
        bool justEntered = false;
    };
    struct Pose {
        Ref<SceneObject> object;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };

    Layer* FindLayer(int index);
    const Layer* FindLayer(int index) const;
    static int FindState(const Layer& layer, int32_t hash);
    void Bind();
    void CapturePose(Transform& t);
    void ResetLayers();
    void Enter(Layer& layer, int stateIndex, float normalizedTime);
    void TakeTriggers();
    void SampleAll();

    std::vector<Layer> layers{Layer{"Base Layer", {}, {}, 0, -1, 0.0f, false}};
    std::vector<int32_t> triggers;
    std::vector<Pose> boundPose;
    float speed = 1.0f;
    bool bound = false;
};

} // namespace Engine
