#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "velora/audio/AudioSettings.h"
#include "velora/tween/TweenCallbacks.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace Engine

namespace Velora {

class FloatingCloudSettings;
class Pool;
class TweenCase;
class TweenCaseCollection;

/// The floating cloud effect: a burst of elements (coin icons) spreads from one place of the screen and
/// flies into a target, with sounds and a punch of the target on each arrival. Cases are registered by
/// name; a cloud is spawned by the name's hash. Every tween runs on unscaled time, so clouds go on while
/// the game is paused. Registrations and running clouds are class-wide and reset with the runtime.
class FloatingCloud {
public:
    /// One registered case: the element template, its sounds, the spread radius and the elements' pool.
    struct Data {
        /// An authored case.
        Data(std::string name, Engine::Template elementTemplate, AudioClipRef appearAudioClip = nullptr,
             AudioClipRef collectAudioClip = nullptr, float cloudRadius = 200.0f);
        /// A case from settings.
        explicit Data(const FloatingCloudSettings& settings);

        /// The case's name; its hash spawns it.
        std::string name;
        /// The flying element.
        Engine::Template elementTemplate;
        /// Played when a cloud starts; may be none.
        AudioClipRef appearAudioClip;
        /// Played as each element arrives; may be none.
        AudioClipRef collectAudioClip;
        /// How far the elements spread before they fly to the target.
        float cloudRadius;
        /// Made when the case is registered.
        std::shared_ptr<Velora::Pool> pool;
    };

    /// One running cloud.
    class Animation : public std::enable_shared_from_this<Animation> {
    public:
        /// A cloud of the case from rectTransform into targetTransform; Start sends it out.
        Animation(std::shared_ptr<Data> floatingCloudData, Engine::RectTransform& rectTransform,
                  Engine::RectTransform& targetTransform, int32_t elementsAmount,
                  SimpleCallback onCurrencyHittedTarget);

        /// Takes the case's elements back from earlier clouds and sends this cloud's elements out.
        void Start();
        /// A newer cloud of the case took the elements: they no longer move or arrive for this one, which
        /// still runs to its end and calls its callback.
        void ReleaseElements();

        /// Shows a caption on the label over the target, fading and rising away.
        void ShowCaption(Engine::Text& label, std::string_view text);
        /// True once every element has arrived (or none could be sent).
        bool IsFinished() const { return isFinished; }

        /// The case the cloud runs.
        const std::shared_ptr<Data>& FloatingCloudData() const { return floatingCloudData; }
        /// Holds every tween and delay of the cloud (and of its caption).
        const std::shared_ptr<Velora::TweenCaseCollection>& TweenCaseCollection() const {
            return tweenCaseCollection;
        }
        /// The number of elements asked for.
        int32_t ElementsAmount() const { return elementsAmount; }

    private:
        struct Element {
            Engine::Ref<Engine::SceneObject> object;
            Engine::Ref<Engine::Image> image;
        };

        void Launch(size_t index, glm::vec3 start);
        void Gather(size_t index);
        void Arrive(size_t index);
        void Finish();
        std::shared_ptr<TweenCase> Add(std::shared_ptr<TweenCase> tweenCase);

        std::shared_ptr<Data> floatingCloudData;
        Engine::Ref<Engine::RectTransform> rectTransform;
        Engine::Ref<Engine::RectTransform> targetTransform;
        int32_t elementsAmount;
        SimpleCallback onCurrencyHittedTarget;
        std::shared_ptr<Velora::TweenCaseCollection> tweenCaseCollection;
        std::vector<Element> elements;
        bool elementsOwned = true;
        bool isFinished = false;
        float pitch = 0.9f;
        bool hit = false;
        int32_t finished = 0;
        std::shared_ptr<TweenCase> punchCase;
    };

    /// A cloud with its authored cases and caption label.
    explicit FloatingCloud(std::vector<Data> floatingCloudCases = {},
                           Engine::Ref<Engine::Text> floatingText = nullptr);
    /// Stops being the instance in use.
    ~FloatingCloud();
    FloatingCloud(const FloatingCloud&) = delete;
    FloatingCloud& operator=(const FloatingCloud&) = delete;

    /// Becomes the instance in use and registers the authored cases.
    void Initialise();
    /// Kills every running cloud, empties every case's pool and forgets every registration.
    void Clear();

    /// Registers a case; a name registered before is reported and ignored.
    static void RegisterCase(const FloatingCloudSettings& settings);
    /// Spawns a cloud of the case registered under the key's hash.
    static void SpawnCurrency(std::string_view key, Engine::RectTransform& rectTransform,
                              Engine::RectTransform& targetTransform, int32_t elementsAmount,
                              std::string_view text, SimpleCallback onCurrencyHittedTarget);
    /// Spawns elementsAmount elements at rectTransform that fly into targetTransform; the first to arrive
    /// calls onCurrencyHittedTarget. A non-empty text is shown as a caption over the target. An
    /// unregistered hash is reported and nothing runs.
    static void SpawnCurrency(int32_t hash, Engine::RectTransform& rectTransform,
                              Engine::RectTransform& targetTransform, int32_t elementsAmount,
                              std::string_view text, SimpleCallback onCurrencyHittedTarget);
    /// The name hash cases are registered under.
    static int32_t StringToHash(std::string_view name);

    /// The clouds still running.
    static const std::vector<std::shared_ptr<Animation>>& ActiveClouds();
    /// The case registered under the hash, or null.
    static std::shared_ptr<const Data> GetCase(int32_t hash);

private:
    static void Register(Data data);

    std::vector<Data> floatingCloudCases;
    Engine::Ref<Engine::Text> floatingText;
};

} // namespace Velora
