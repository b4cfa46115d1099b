/*
 * Runs bursts of pooled elements that spread from a source and then fly into a target.
 * Registration stores a case and its pool under the hash of its name; spawning looks the case up
 * and starts an Animation on it. Each element goes through Launch, Gather and Arrive, chained by
 * tween completions, and the last arrival ends the cloud. Clouds of one case share one pool, so a
 * new cloud takes the elements from older ones, which keep counting arrivals without touching
 * them. The registrations, the running clouds and the instance in use sit in one run-wide state.
 */
#include "velora/currencies/FloatingCloud.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/RunState.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "velora/audio/AudioController.h"
#include "velora/currencies/FloatingCloudSettings.h"
#include "velora/pool/Pool.h"
#include "velora/pool/PoolSettings.h"
#include "velora/save/NameHash.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/Tween.h"
#include "velora/tween/TweenCase.h"
#include "velora/tween/TweenCaseCollection.h"
#include "velora/tween/TweenExtensions.h"

#include <algorithm>
#include <unordered_map>

namespace Velora {

namespace {

constexpr int POOL_SIZE = 10;
constexpr float FADE_IN_TIME = 0.2f;
constexpr float SPREAD_MIN_TIME = 0.6f;
constexpr float SPREAD_MAX_TIME = 0.8f;
constexpr float GATHER_DELAY = 0.1f;
constexpr float GATHER_TIME = 0.5f;
constexpr float GATHERED_SCALE = 0.3f;
// Added after each arrival to a pitch that starts at 0.9: the first sound plays at 0.9, the second
// at 0.91, the eleventh at about 1.0.
constexpr float PITCH_STEP = 0.01f;

// The instance pointer is not owned, so the destructor and Clear reset it. Cases are shared
// pointers because a running cloud holds on to its case even after the map has been emptied.
struct FloatingCloudState {
    FloatingCloud* floatingCloud = nullptr;
    std::unordered_map<int32_t, std::shared_ptr<FloatingCloud::Data>> floatingCloudLink;
    std::vector<std::shared_ptr<FloatingCloud::Animation>> activeClouds;
};

FloatingCloudState& Clouds() {
    return Engine::RunState<FloatingCloudState>();
}

// Replaces only the w component, so the graphic keeps its own colour.
void SetAlpha(Engine::Graphic& graphic, float alpha) {
    Engine::Color color = graphic.GetColor();
    color.w = alpha;
    graphic.SetColor(color);
}

} // namespace

FloatingCloud::Data::Data(std::string name, Engine::Template elementTemplate, AudioClipRef appearAudioClip,
                          AudioClipRef collectAudioClip, float cloudRadius)
    : name(std::move(name)), elementTemplate(std::move(elementTemplate)),
      appearAudioClip(std::move(appearAudioClip)), collectAudioClip(std::move(collectAudioClip)),
      cloudRadius(cloudRadius) {}

FloatingCloud::Data::Data(const FloatingCloudSettings& settings)
    : Data(settings.Name(), settings.ElementTemplate(), settings.AppearAudioClip(),
           settings.CollectAudioClip(), settings.CloudRadius()) {}

FloatingCloud::FloatingCloud(std::vector<Data> floatingCloudCases, Engine::Ref<Engine::Text> floatingText)
    : floatingCloudCases(std::move(floatingCloudCases)), floatingText(std::move(floatingText)) {}

FloatingCloud::~FloatingCloud() {
    // Another instance may have taken over through Initialise; its pointer must survive the end of
    // this one.
    if (Clouds().floatingCloud == this)
        Clouds().floatingCloud = nullptr;
}

void FloatingCloud::Initialise() {
    Clouds().floatingCloud = this;
    for (const Data& data : floatingCloudCases)
        Register(data);
}

void FloatingCloud::Clear() {
    FloatingCloudState& s = Clouds();
    // Tweens are killed before the pools are cleared, because their callbacks move the pooled
    // objects.
    for (const auto& cloud : s.activeClouds)
        cloud->TweenCaseCollection()->Kill();
    s.activeClouds.clear();
    for (const auto& [hash, data] : s.floatingCloudLink)
        if (data->pool)
            data->pool->Clear();
    s.floatingCloudLink.clear();
    if (s.floatingCloud == this)
        s.floatingCloud = nullptr;
}

void FloatingCloud::RegisterCase(const FloatingCloudSettings& settings) {
    Register(Data(settings));
}

void FloatingCloud::Register(Data data) {
    FloatingCloudState& s = Clouds();
    // The hash alone is the key, so two different names with the same hash also count as a
    // duplicate, and the first one registered stays.
    const int32_t hash = StringToHash(data.name);
    if (s.floatingCloudLink.count(hash) != 0) {
        Engine::Log::Error("Cloud " + data.name + " already registered!");
        return;
    }
    // The pool is set on this by-value copy. The authored entries keep a null pool, so Initialise
    // can register them afresh after Clear.
    data.pool = std::make_shared<Pool>(
        PoolSettings("FloatingCloud_" + data.name, data.elementTemplate, POOL_SIZE, true));
    data.pool->Initialize();
    s.floatingCloudLink.emplace(hash, std::make_shared<Data>(std::move(data)));
}

int32_t FloatingCloud::StringToHash(std::string_view name) {
    return NameHash::Of(name);
}

const std::vector<std::shared_ptr<FloatingCloud::Animation>>& FloatingCloud::ActiveClouds() {
    return Clouds().activeClouds;
}

std::shared_ptr<const FloatingCloud::Data> FloatingCloud::GetCase(int32_t hash) {
    const auto it = Clouds().floatingCloudLink.find(hash);
    return it != Clouds().floatingCloudLink.end() ? it->second : nullptr;
}

void FloatingCloud::SpawnCurrency(std::string_view key, Engine::RectTransform& rectTransform,
                                  Engine::RectTransform& targetTransform, int32_t elementsAmount,
                                  std::string_view text, SimpleCallback onCurrencyHittedTarget) {
    SpawnCurrency(StringToHash(key), rectTransform, targetTransform, elementsAmount, text,
                  std::move(onCurrencyHittedTarget));
}

void FloatingCloud::SpawnCurrency(int32_t hash, Engine::RectTransform& rectTransform,
                                  Engine::RectTransform& targetTransform, int32_t elementsAmount,
                                  std::string_view text, SimpleCallback onCurrencyHittedTarget) {
    FloatingCloudState& s = Clouds();
    const auto it = s.floatingCloudLink.find(hash);
    if (it == s.floatingCloudLink.end()) {
        Engine::Log::Error("Cloud with hash " + std::to_string(hash) + " isn't registered!");
        return;
    }
    auto animation = std::make_shared<Animation>(it->second, rectTransform, targetTransform, elementsAmount,
                                                 std::move(onCurrencyHittedTarget));
    animation->Start();
    // Start finishes at once when no element could be sent. Finish has then already run, so a
    // cloud added to the list now would never be removed from it.
    if (!animation->IsFinished())
        s.activeClouds.push_back(animation);
    // Only the caption needs an instance in use, since the label belongs to it; the elements fly
    // without one.
    if (!text.empty() && s.floatingCloud != nullptr)
        if (Engine::Text* label = s.floatingCloud->floatingText.Get())
            animation->ShowCaption(*label, text);
}

FloatingCloud::Animation::Animation(std::shared_ptr<Data> floatingCloudData,
                                    Engine::RectTransform& rectTransform,
                                    Engine::RectTransform& targetTransform, int32_t elementsAmount,
                                    SimpleCallback onCurrencyHittedTarget)
    : floatingCloudData(std::move(floatingCloudData)), rectTransform(rectTransform),
      targetTransform(targetTransform), elementsAmount(elementsAmount),
      onCurrencyHittedTarget(std::move(onCurrencyHittedTarget)),
      tweenCaseCollection(TweenCaseCollection::Create()) {}

// The cloud's tweens, caption and punch included, pass through here, which lets Clear stop them
// with one Kill on the collection. The tween is handed back so that Arrive can keep the punch.
std::shared_ptr<TweenCase> FloatingCloud::Animation::Add(std::shared_ptr<TweenCase> tweenCase) {
    tweenCaseCollection->AddTween(tweenCase);
    return tweenCase;
}

void FloatingCloud::Animation::Start() {
    Data& data = *floatingCloudData;
    // Earlier clouds of this case lose their elements, which are handed out again below.
    for (const auto& cloud : Clouds().activeClouds)
        if (cloud.get() != this && cloud->floatingCloudData == floatingCloudData)
            cloud->ReleaseElements();
    // Must come after the release above: the objects can now be handed to this cloud, and the
    // older clouds' callbacks already skip them.
    data.pool->ReturnToPoolEverything();

    if (data.appearAudioClip)
        AudioController::PlaySound(data.appearAudioClip, 1.0f, 1.0f, 0.0f);

    Engine::RectTransform* from = rectTransform.Get();
    // The start is read once for the whole burst; a source that is already gone gives the origin.
    const glm::vec3 start = from != nullptr ? from->GetTransform().Position() : glm::vec3(0.0f);
    // With no target the loop is skipped and the cloud ends through the empty branch below, as it
    // does for an amount of zero or less.
    if (targetTransform.Get() != nullptr)
        for (int32_t i = 0; i < elementsAmount; ++i) {
            Engine::SceneObject* object = data.pool->GetPooledObject();
            // The pool may give nothing, so there can be fewer elements than asked for. Arrive
            // therefore counts against the elements held: if 10 are asked for and 7 obtained, the
            // seventh arrival ends the cloud.
            if (object == nullptr)
                continue;
            // The image may sit on the object or on a child. If neither has one, the element flies
            // without a fade.
            Engine::Image* image = object->GetComponent<Engine::Image>();
            if (image == nullptr)
                image = object->GetComponentInChildren<Engine::Image>();
            elements.push_back({object, image});
            // Callbacks get the index, not a reference, because the vector can reallocate while
            // later elements are added.
            Launch(elements.size() - 1, start);
        }

    // A cloud without elements would never arrive: its owner is told at once instead.
    if (elements.empty()) {
        hit = true;
        if (onCurrencyHittedTarget)
            onCurrencyHittedTarget();
        Finish();
    }
}

void FloatingCloud::Animation::Launch(size_t index, glm::vec3 start) {
    Engine::SceneObject& object = *elements[index].object;
    Engine::Transform& transform = object.GetTransform();
    // The parent is set before the position, so the start holds under the new parent. Being a
    // child of the target is also what lets Gather reach it by bringing the local position to
    // zero.
    transform.SetParent(&targetTransform->GetTransform());
    transform.SetPosition(start);
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A reused element may still have the shrunken scale of its last flight.
    transform.SetLocalScale(glm::vec3(1.0f));

    // Weak, because the cloud holds the collection its tweens are added to; a strong capture in
    // their callbacks could keep the cloud alive through itself.
    const std::weak_ptr<Animation> self = weak_from_this();
    if (Engine::Image* image = elements[index].image.Get()) {
        // Fades in with the element's own colour (a coin stays gold).
        SetAlpha(*image, 0.0f);
        Add(Tween::DoFloat(
            0.0f, 1.0f, FADE_IN_TIME,
            [self, index](float alpha) {
                auto cloud = self.lock();
                if (cloud && cloud->elementsOwned)
                    if (Engine::Image* owned = cloud->elements[index].image.Get())
                        SetAlpha(*owned, alpha);
            },
            0.0f, true));
    }

    const float duration = Engine::Random::Range(SPREAD_MIN_TIME, SPREAD_MAX_TIME);
    Engine::RectTransform& rect = Engine::RectTransform::Of(object);
    const glm::vec2 from = rect.AnchoredPosition();
    // The random point scales the radius: with a radius of 200, the point (0.5, -0.25) moves the
    // element by (100, -50) from its start.
    const glm::vec2 to = from + Engine::Random::InsideUnitCircle() * floatingCloudData->cloudRadius;
    Add(Tween::DoFloat(
            0.0f, 1.0f, duration,
            [self, index, from, to](float t) {
                auto cloud = self.lock();
                if (cloud && cloud->elementsOwned)
                    if (Engine::SceneObject* owned = cloud->elements[index].object.Get())
                        Engine::RectTransform::Of(*owned).SetAnchoredPosition(from + (to - from) * t);
            },
            0.0f, true)
            ->SetEasing(Ease::Type::CubicOut)
            ->OnComplete([self, index] {
                // Ownership is deliberately not checked here: a released element must still go on
                // to Arrive, or the cloud's count would never be complete.
                if (auto cloud = self.lock())
                    cloud->Gather(index);
            }));
}

void FloatingCloud::Animation::Gather(size_t index) {
    const std::weak_ptr<Animation> self = weak_from_this();
    Add(Tween::DelayedCall(
        GATHER_DELAY,
        [self, index] {
            auto cloud = self.lock();
            if (!cloud)
                return;
            Engine::SceneObject* object = cloud->elements[index].object.Get();
            // Scale and position are read after the delay, when the spread has ended, so the
            // flight starts where the element really is. The defaults only serve an object that no
            // longer exists.
            const glm::vec3 scale = object != nullptr ? object->GetTransform().LocalScale() : glm::vec3(1.0f);
            const glm::vec3 position =
                object != nullptr ? object->GetTransform().LocalPosition() : glm::vec3(0.0f);
            // Wraps a change of the transform in the checks each step needs: the cloud still
            // lives, still owns its elements, and the object still exists.
            auto place = [self, index](auto apply) {
                return [self, index, apply](float t) {
                    auto owner = self.lock();
                    if (owner && owner->elementsOwned)
                        if (Engine::SceneObject* owned = owner->elements[index].object.Get())
                            apply(owned->GetTransform(), t);
                };
            };
            cloud->Add(
                Tween::DoFloat(0.0f, 1.0f, GATHER_TIME, place([scale](Engine::Transform& transform, float t) {
                                   // Blends from the scale read above to the gathered one: from 1
                                   // to 0.3, halfway through the eased progress gives 0.65.
                                   transform.SetLocalScale(scale + (glm::vec3(GATHERED_SCALE) - scale) * t);
                               }),
                               0.0f, true)
                    ->SetEasing(Ease::Type::ExpoIn));
            cloud->Add(Tween::DoFloat(0.0f, 1.0f, GATHER_TIME,
                                      place([position](Engine::Transform& transform, float t) {
                                          // Local zero is the target's own origin. From (200, 0,
                                          // 0), a progress of 0.25 gives (150, 0, 0) and 1 gives
                                          // zero. Only this tween of the pair reports completion,
                                          // so an element arrives once.
                                          transform.SetLocalPosition(position * (1.0f - t));
                                      }),
                                      0.0f, true)
                           ->SetEasing(Ease::Type::SineIn)
                           ->OnComplete([self, index] {
                               if (auto owner = self.lock())
                                   owner->Arrive(index);
                           }));
        },
        true));
}

void FloatingCloud::Animation::Arrive(size_t index) {
    // Kept alive through the callback, which may clear every cloud.
    const std::shared_ptr<Animation> keep = shared_from_this();
    // Only the first arrival calls back. The flag is set before the call, so it already holds
    // while the callback runs.
    if (!hit) {
        hit = true;
        if (onCurrencyHittedTarget)
            onCurrencyHittedTarget();
    }
    // Checked after the callback, because a callback that spawns the same case takes these
    // elements away from this cloud.
    if (elementsOwned) {
        if (floatingCloudData->collectAudioClip)
            AudioController::PlaySound(floatingCloudData->collectAudioClip, 1.0f, pitch, 0.0f);
        pitch += PITCH_STEP;
        if (Engine::RectTransform* target = targetTransform.Get()) {
            // The previous punch is ended first, so that arrivals close together do not leave two
            // tweens scaling the target at once.
            TweenExtensions::KillActive(punchCase);
            punchCase =
                Add(TransformTweenCases::DOPushScale(target->GetSceneObject(), 1.2f, 1.0f, 0.15f, 0.1f,
                                                     Ease::Type::Linear, Ease::Type::Linear, 0.0f, true));
        }
        // Hidden only while owned; after a release the same object may be flying for a newer
        // cloud.
        if (Engine::SceneObject* object = elements[index].object.Get())
            object->SetActive(false);
    }
    // Counted for released elements too, so a cloud that lost its elements still ends. With 5
    // elements, the fifth arrival brings the count to 5 and finishes.
    if (++finished >= static_cast<int32_t>(elements.size()))
        Finish();
}

void FloatingCloud::Animation::ReleaseElements() {
    elementsOwned = false;
}

void FloatingCloud::Animation::Finish() {
    isFinished = true;
    auto& clouds = Clouds().activeClouds;
    // The list may hold the last lasting reference to this cloud, so callers must keep their own
    // during the call, as Arrive does. When called from Start, the cloud is not in the list yet
    // and nothing is erased.
    clouds.erase(std::remove_if(clouds.begin(), clouds.end(),
                                [this](const auto& cloud) { return cloud.get() == this; }),
                 clouds.end());
}

void FloatingCloud::Animation::ShowCaption(Engine::Text& label, std::string_view text) {
    Engine::SceneObject& object = label.GetSceneObject();
    Engine::Transform& transform = object.GetTransform();
    object.SetActive(true);
    label.SetText(std::string(text));
    // Starts at nothing so that the first tween can grow it to full size.
    transform.SetLocalScale(glm::vec3(0.0f));
    if (Engine::RectTransform* target = targetTransform.Get()) {
        transform.SetParent(&target->GetTransform());
        // Placed after the target's other children, so that they do not cover the caption.
        transform.SetAsLastSibling();
    }
    if (Engine::RectTransform* from = rectTransform.Get())
        transform.SetPosition(from->GetTransform().Position());
    // The one label serves each caption in turn, and the previous fade may have left it
    // transparent.
    SetAlpha(label, 1.0f);

    const std::weak_ptr<Animation> self = weak_from_this();
    const Engine::Ref<Engine::Text> caption(label);
    // The caption grows for 0.3 seconds, then fades and rises together for 0.5, about 0.8 seconds
    // in all.
    Add(TransformTweenCases::DOScale(object, 1.0f, 0.3f, 0.0f, true)
            ->SetEasing(Ease::Type::CubicOut)
            ->OnComplete([self, caption] {
                auto cloud = self.lock();
                Engine::Text* shown = caption.Get();
                if (!cloud || shown == nullptr)
                    return;
                // Added to the cloud's collection only now, so the fade begins once the caption
                // has its full size, and Clear can still stop it.
                cloud->Add(Tween::DoFloat(
                               1.0f, 0.0f, 0.5f,
                               [caption](float alpha) {
                                   if (Engine::Text* faded = caption.Get())
                                       SetAlpha(*faded, alpha);
                               },
                               0.0f, true)
                               ->SetEasing(Ease::Type::ExpoIn));
                Engine::SceneObject& captionObject = shown->GetSceneObject();
                const glm::vec3 up = captionObject.GetTransform().Position() + glm::vec3(0.0f, 0.1f, 0.0f);
                cloud->Add(TransformTweenCases::DOMove(captionObject, up, 0.5f, 0.0f, true)
                               ->SetEasing(Ease::Type::QuadIn)
                               ->OnComplete([caption] {
                                   // The rise lasts as long as the fade, so the label is switched
                                   // off when it has become transparent. The callback needs only
                                   // the label, not the cloud.
                                   if (Engine::Text* done = caption.Get())
                                       done->GetSceneObject().SetActive(false);
                               }));
            }));
}

} // namespace Velora
