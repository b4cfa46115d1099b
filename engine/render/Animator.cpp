/*
 * Keeps one current state per layer and poses the object from the clips of those states. A step
 * lets the set triggers move layers first, then advances the layers' times, then samples the clips
 * in layer order, so a later layer overwrites what an earlier one wrote to the same property.
 * States are started through Enter, while enabling and Rebind send the layers back to their
 * defaults through ResetLayers. Bind runs before any sampling, because the pose it captures would
 * otherwise already be an animated one.
 */
#include "engine/render/Animator.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>

namespace Engine {

namespace {

// Built at compile time: entry i is what eight single-bit steps make of byte i, which lets
// StringToHash handle a whole byte with one lookup.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> CRC_TABLE = MakeCrcTable();

// A state authored without a clip holds the pose for one second.
const std::shared_ptr<const AnimationClip>& EmptyClip() {
    static const auto clip = std::make_shared<const AnimationClip>("", 1.0f, false);
    return clip;
}

} // namespace

int32_t Animator::StringToHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : name)
        crc = CRC_TABLE[(crc ^ static_cast<uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
    // The bits are kept as they are, so a CRC with its top bit set comes out as a negative number.
    return std::bit_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

// The pointer leads into the layers vector, so it must not be kept across AddLayer, which may move
// the elements.
Animator::Layer* Animator::FindLayer(int index) {
    return index >= 0 && index < LayerCount() ? &layers[static_cast<size_t>(index)] : nullptr;
}

const Animator::Layer* Animator::FindLayer(int index) const {
    return index >= 0 && index < LayerCount() ? &layers[static_cast<size_t>(index)] : nullptr;
}

// Compares hashes alone, so two names with the same CRC count as one state. The index stays valid
// later, as states are appended and not removed.
int Animator::FindState(const Layer& layer, int32_t hash) {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].hash == hash)
            return static_cast<int>(i);
    return -1;
}

int Animator::AddLayer(std::string name) {
    layers.push_back(Layer{std::move(name), {}, {}, 0, -1, 0.0f, false});
    return LayerCount() - 1;
}

// The hash is returned even when nothing was added, so it does not show success. A repeated name
// keeps the clip and speed it was first given.
int32_t Animator::AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip, int layerIndex,
                           float stateSpeed) {
    const int32_t hash = StringToHash(name);
    Layer* layer = FindLayer(layerIndex);
    if (layer == nullptr) {
        Log::Error("Animator: layer " + std::to_string(layerIndex) + " does not exist");
        return hash;
    }
    if (FindState(*layer, hash) >= 0) {
        Log::Warning("Animator: state " + std::string(name) + " already exists");
        return hash;
    }
    layer->states.push_back(State{hash, std::string(name), clip ? std::move(clip) : EmptyClip(), stateSpeed});
    if (layer->states.size() == 1)
        layer->defaultState = hash;
    // An animator created before its states (not through a template) starts in the first one added.
    if (layer->current < 0 && layer->defaultState == hash)
        Enter(*layer, static_cast<int>(layer->states.size()) - 1, 0.0f);
    return hash;
}

// Records the choice without moving the layer: one that is already playing goes on until it is
// next enabled or rebound.
void Animator::SetDefaultState(int32_t stateHash, int layerIndex) {
    Layer* layer = FindLayer(layerIndex);
    if (layer == nullptr || FindState(*layer, stateHash) < 0) {
        Log::Warning("Animator: state " + std::to_string(stateHash) + " could not be found");
        return;
    }
    layer->defaultState = stateHash;
}

void Animator::AddTransition(std::string_view triggerName, std::string_view stateName, int layerIndex) {
    Layer* layer = FindLayer(layerIndex);
    if (layer == nullptr) {
        Log::Error("Animator: layer " + std::to_string(layerIndex) + " does not exist");
        return;
    }
    // The target is not looked up here, so a transition may be added before its state. If the
    // state is still missing when the trigger is taken, TakeTriggers logs it.
    layer->transitions.push_back(Transition{StringToHash(triggerName), StringToHash(stateName)});
}

bool Animator::HasState(int32_t stateHash, int layerIndex) const {
    const Layer* layer = FindLayer(layerIndex);
    return layer != nullptr && FindState(*layer, stateHash) >= 0;
}

void Animator::Play(int32_t stateHash, int layerIndex, std::optional<float> normalizedTime) {
    Bind();
    Layer* layer = nullptr;
    int state = -1;
    // Any negative index starts the search, not just -1. After a search without a match layer is
    // still null and state is -1.
    if (layerIndex < 0) {
        for (Layer& l : layers)
            if ((state = FindState(l, stateHash)) >= 0) {
                layer = &l;
                break;
            }
    } else if ((layer = FindLayer(layerIndex)) != nullptr) {
        state = FindState(*layer, stateHash);
    }
    if (layer == nullptr || state < 0) {
        Log::Warning("Animator: state " + std::to_string(stateHash) + " could not be found");
        return;
    }
    if (normalizedTime.has_value())
        Enter(*layer, state, *normalizedTime);
    else if (layer->current != state)
        Enter(*layer, state, 0.0f);
    // All layers are sampled again, not just the changed one, so that later layers keep
    // overwriting earlier ones.
    SampleAll();
}

// Setting a trigger that is already set leaves it at its old place in the list, and that place
// decides which trigger wins in TakeTriggers.
void Animator::SetTrigger(int32_t hash) {
    if (!IsTriggerSet(hash))
        triggers.push_back(hash);
}

void Animator::ResetTrigger(int32_t hash) {
    triggers.erase(std::remove(triggers.begin(), triggers.end(), hash), triggers.end());
}

bool Animator::IsTriggerSet(int32_t hash) const {
    return std::find(triggers.begin(), triggers.end(), hash) != triggers.end();
}

void Animator::Rebind() {
    Bind();
    for (const Pose& pose : boundPose) {
        // Objects whose reference gives null are skipped. Children added after the capture have no
        // entry, so they keep the pose they have.
        if (SceneObject* o = pose.object.Get()) {
            Transform& t = o->GetTransform();
            t.SetLocalPosition(pose.position);
            t.SetLocalRotation(pose.rotation);
            t.SetLocalScale(pose.scale);
        }
    }
    // No clip is sampled here, so the captured pose stays in place until the next Play or Advance.
    ResetLayers();
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layerIndex) const {
    const Layer* layer = FindLayer(layerIndex);
    if (layer == nullptr || layer->current < 0)
        return {};
    const State& s = layer->states[static_cast<size_t>(layer->current)];
    return {s.hash, layer->normalizedTime, s.clip->Duration(), s.clip->Loop()};
}

void Animator::Advance(float seconds) {
    Bind();
    TakeTriggers();
    for (Layer& layer : layers) {
        if (layer.current < 0 || layer.justEntered) {
            layer.justEntered = false;
            continue;
        }
        const State& s = layer.states[static_cast<size_t>(layer.current)];
        // Time is counted in clip lengths: half a second at speed 1 in a two-second clip adds
        // 0.25. It is not wrapped or clamped here but in the clip's Sample, so it also grows past
        // 1 in a clip that does not loop.
        layer.normalizedTime += seconds * speed * s.speed / s.clip->Duration();
    }
    SampleAll();
}

void Animator::OnCreated() {
    Bind();
}

// Unlike Rebind this does not restore the captured pose, so whatever the default clip does not set
// keeps its last value.
void Animator::OnEnable() {
    ResetLayers();
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

void Animator::Bind() {
    if (bound)
        return;
    // Stays true from here on, so later calls cannot replace the captured pose with an animated
    // one.
    bound = true;
    CapturePose(GetTransform());
}

// Takes the whole subtree, parents before children. Clips are handed only this object's transform,
// but a sampler can reach the children through it.
void Animator::CapturePose(Transform& t) {
    boundPose.push_back(
        Pose{Ref<SceneObject>(t.GetSceneObject()), t.LocalPosition(), t.LocalRotation(), t.LocalScale()});
    for (Transform* child : t.Children())
        CapturePose(*child);
}

void Animator::ResetLayers() {
    triggers.clear();
    for (Layer& layer : layers) {
        // The default is stored as a hash and resolved here. A layer without states gets -1, which
        // Advance and SampleAll skip.
        layer.current = FindState(layer, layer.defaultState);
        layer.normalizedTime = 0.0f;
        layer.justEntered = false;
    }
}

void Animator::Enter(Layer& layer, int stateIndex, float normalizedTime) {
    layer.current = stateIndex;
    layer.normalizedTime = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    // TakeTriggers sets the flag again after this call, so only a state entered by a trigger waits
    // a step. After Play, the next Advance moves the time at once.
    layer.justEntered = false;
}

void Animator::TakeTriggers() {
    if (triggers.empty())
        return;
    // Triggers in the order they were set: a later one wins a layer both lead away from.
    for (const int32_t trigger : triggers) {
        for (Layer& layer : layers) {
            // The loop goes on after a match: if one layer has several transitions for the same
            // trigger, the last one whose state exists wins.
            for (const Transition& tr : layer.transitions) {
                if (tr.trigger != trigger)
                    continue;
                const int target = FindState(layer, tr.target);
                if (target < 0) {
                    Log::Warning("Animator: transition to missing state " + std::to_string(tr.target));
                    continue;
                }
                Enter(layer, target, 0.0f);
                layer.justEntered = true;
            }
        }
    }
    // A trigger that no transition uses stays set, as it would for a transition not yet reachable.
    triggers.erase(std::remove_if(triggers.begin(), triggers.end(),
                                  [this](int32_t trigger) {
                                      // Removal waits until all layers have seen the triggers.
                                      // Being named by a transition is enough, even if its target
                                      // was missing above, so that warning is not repeated in
                                      // every step.
                                      for (const Layer& layer : layers)
                                          for (const Transition& tr : layer.transitions)
                                              if (tr.trigger == trigger)
                                                  return true;
                                      return false;
                                  }),
                   triggers.end());
}

void Animator::SampleAll() {
    Transform& t = GetTransform();
    for (const Layer& layer : layers) {
        if (layer.current < 0)
            continue;
        layer.states[static_cast<size_t>(layer.current)].clip->Sample(t, layer.normalizedTime);
    }
}

} // namespace Engine
