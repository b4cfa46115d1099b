/*
 * Follows clouds of reward icons from a source to a target, checking when they appear, when they
 * arrive and what is cleaned up. Cases are registered under a name, by a currency or by hand.
 * SpawnCurrency looks a case up by the hash of its name, takes elements from the case's pool and
 * calls back when the cloud reaches the target. The registry and the list of active clouds are
 * reached through static calls, so the tests read them without holding a cloud. Running a set
 * number of frames lets each stage of the flight be checked at a chosen moment.
 */
#include "CurrenciesFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "velora/audio/AudioController.h"
#include "velora/currencies/FloatingCloud.h"
#include "velora/currencies/FloatingCloudSettings.h"
#include "velora/pool/Pool.h"

#include <algorithm>
#include <cmath>

namespace {

using TestSupport::CurrenciesFixture;
using Velora::FloatingCloud;

constexpr float FRAME = 1.0f / 60.0f;

class FloatingCloudTest : public CurrenciesFixture {
protected:
    FloatingCloudTest() {
        Engine::SceneObject& canvas = runtime->Create("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::RectTransform::Of(canvas);
        source = &Engine::RectTransform::Of(runtime->Create("Reward", &canvas));
        source->SetAnchoredPosition({0.0f, -300.0f});
        target = &Engine::RectTransform::Of(runtime->Create("Coins Panel", &canvas));
        target->SetAnchoredPosition({200.0f, 400.0f});
    }

    static Velora::AudioClipRef Clip(const char* name) {
        // Long enough to play through a whole cloud.
        return std::make_shared<Engine::AudioClip>(name, std::vector<float>(1000, 0.0f), 1, 100);
    }

    // The case's elements that are out now.
    std::vector<Engine::SceneObject*> ActiveElements(std::string_view caseName) const {
        // The case has to be registered already, as its pool is read straight from the lookup. A
        // pool entry may refer to an object that is gone, hence the test on Get.
        std::vector<Engine::SceneObject*> active;
        for (const auto& element :
             FloatingCloud::GetCase(FloatingCloud::StringToHash(caseName))->pool->PooledObjects())
            if (element.Get() != nullptr && element->ActiveSelf())
                active.push_back(element.Get());
        return active;
    }

    // Rounds to the nearest whole frame, because the float division may fall just short: 1.15 s
    // has to give 69 frames, which a plain cast could cut to 68.
    void Seconds(float seconds) { runtime->Frames(static_cast<int>(std::lround(seconds / FRAME)), FRAME); }

    Engine::RectTransform* source = nullptr;
    Engine::RectTransform* target = nullptr;
};

TEST_F(FloatingCloudTest, ACurrencyRegistersItsCloudUnderItsTypeName) {
    Start({Coins(0, true)});
    const auto data = FloatingCloud::GetCase(FloatingCloud::StringToHash("Coins"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->name, "Coins");
    EXPECT_EQ(data->cloudRadius, Velora::FloatingCloudSettings::DEFAULT_RADIUS);
    EXPECT_EQ(data->pool->Name(), "FloatingCloud_Coins");
    // The pool is filled at registration, before any cloud asks for an element.
    ASSERT_EQ(data->pool->PooledObjects().size(), 10u);

    // Made from the icon: an image of the coin sprite, 100 by 100.
    Engine::SceneObject& element = *data->pool->PooledObjects()[0];
    EXPECT_FALSE(element.ActiveSelf());
    ASSERT_NE(element.GetComponent<Engine::Image>(), nullptr);
    EXPECT_EQ(element.GetComponent<Engine::Image>()->GetSprite()->name, "coin");
    EXPECT_EQ(Engine::RectTransform::Of(element).SizeDelta(), glm::vec2(100.0f));
}

TEST_F(FloatingCloudTest, ElementsFlyIntoTheTargetOnUnscaledTime) {
    Velora::AudioController audio;
    Velora::AudioSettings settings;
    Engine::SceneObject& speaker = runtime->Create("Audio");
    audio.Initialise(&settings, speaker);
    const auto appear = Clip("appear");
    const auto collect = Clip("collect");
    Start({Coins(0, true, appear, collect)});
    // With scaled time at a standstill, a cloud that still flies must be counting unscaled time.
    Engine::Time::SetTimeScale(0.0f);

    int hits = 0;
    FloatingCloud::SpawnCurrency("Coins", *source, *target, 5, "", [&] { ++hits; });

    const std::vector<Engine::SceneObject*> out = ActiveElements("Coins");
    ASSERT_EQ(out.size(), 5u);
    for (Engine::SceneObject* element : out) {
        // The elements are children of the target from the start, yet begin at the source in world
        // space and wholly transparent.
        EXPECT_EQ(element->GetTransform().Parent(), &target->GetTransform());
        EXPECT_NEAR(glm::distance(element->GetTransform().Position(), source->GetTransform().Position()),
                    0.0f, 1e-3f);
        EXPECT_EQ(element->GetComponent<Engine::Image>()->GetColor(), Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
    EXPECT_EQ(FloatingCloud::ActiveClouds().size(), 1u);

    // Spread (0.6 to 0.8 s), a pause of 0.1 s, then 0.5 s onto the target: nothing arrives before 1.2 s.
    Seconds(1.15f);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(ActiveElements("Coins").size(), 5u);
    // This makes 1.45 s in all, past the latest arrival at 0.8 + 0.1 + 0.5 = 1.4 s. Five elements
    // have landed but hits is 1: the callback belongs to the cloud, not to the element.
    Seconds(0.3f);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(ActiveElements("Coins").empty());
    EXPECT_TRUE(FloatingCloud::ActiveClouds().empty());

    // One appear sound at pitch 1; one collect sound per element, each a step higher.
    std::vector<float> collectPitches;
    int appears = 0;
    for (Engine::AudioSource* played : speaker.GetComponents<Engine::AudioSource>()) {
        if (played->Clip() == collect)
            collectPitches.push_back(played->Pitch());
        if (played->Clip() == appear) {
            ++appears;
            EXPECT_EQ(played->Pitch(), 1.0f);
        }
    }
    // The sources need not come in the order they played, so the pitches are sorted before they
    // are matched with 0.90, 0.91, 0.92, 0.93 and 0.94.
    std::sort(collectPitches.begin(), collectPitches.end());
    EXPECT_EQ(appears, 1);
    ASSERT_EQ(collectPitches.size(), 5u);
    for (size_t i = 0; i < collectPitches.size(); ++i)
        EXPECT_NEAR(collectPitches[i], 0.9f + 0.01f * static_cast<float>(i), 1e-5f);

    // The punches end with the target at its own scale.
    Seconds(0.3f);
    EXPECT_NEAR(target->GetTransform().LocalScale().x, 1.0f, 1e-5f);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(FloatingCloudTest, ASecondCloudOfTheCaseTakesTheElementsAndBothStillFinish) {
    Start({Coins(0, true)});
    int firstHits = 0;
    int secondHits = 0;
    FloatingCloud::SpawnCurrency("Coins", *source, *target, 4, "", [&] { ++firstHits; });
    // Half a second is less than the shortest spread of 0.6 s, so the first cloud is interrupted
    // while still spreading.
    Seconds(0.5f);
    FloatingCloud::SpawnCurrency("Coins", *source, *target, 3, "", [&] { ++secondHits; });

    // The first cloud's elements vanished at once; the pool handed them to the second.
    const std::vector<Engine::SceneObject*> second = ActiveElements("Coins");
    EXPECT_EQ(second.size(), 3u);
    // A cloud that lost its elements still counts as active, because its callback is owed.
    EXPECT_EQ(FloatingCloud::ActiveClouds().size(), 2u);

    // The first cloud ends on its own time without touching the second cloud's elements.
    Seconds(0.95f);
    // The first cloud is now 1.45 s old, past its latest end of 1.4 s. The second is 0.95 s old,
    // short of the earliest arrival at 1.2 s.
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(secondHits, 0);
    EXPECT_EQ(ActiveElements("Coins"), second);
    // The target is the parent, so a local position near zero would mean that the first cloud had
    // dragged an element onto the target.
    for (Engine::SceneObject* element : second)
        EXPECT_GT(glm::length(element->GetTransform().LocalPosition()), 1.0f);
    EXPECT_EQ(FloatingCloud::ActiveClouds().size(), 1u);

    Seconds(0.5f);
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(secondHits, 1);
    EXPECT_TRUE(ActiveElements("Coins").empty());
    EXPECT_TRUE(FloatingCloud::ActiveClouds().empty());
}

TEST_F(FloatingCloudTest, AnUnregisteredCloudIsReportedAndNothingRuns) {
    Start({Coins(0, false)});
    bool hit = false;
    FloatingCloud::SpawnCurrency("Coin", *source, *target, 3, "+3", [&] { hit = true; });
    EXPECT_EQ(logs.Count("Cloud with hash " + std::to_string(FloatingCloud::StringToHash("Coin")) +
                             " isn't registered!",
                         Engine::LogLevel::Error),
              1u);
    // Longer than a whole flight of 1.4 s, so a late callback would show up.
    Seconds(2.0f);
    EXPECT_FALSE(hit);
    EXPECT_TRUE(FloatingCloud::ActiveClouds().empty());
}

TEST_F(FloatingCloudTest, ATintedIconFadesInWithItsOwnColour) {
    Start({});
    const Engine::Color gold{1.0f, 0.8f, 0.2f, 1.0f};
    FloatingCloud::RegisterCase(
        Velora::FloatingCloudSettings("Coin", std::make_shared<Engine::Sprite>(), glm::vec2(80.0f), gold));
    FloatingCloud::SpawnCurrency("Coin", *source, *target, 3, "", [] {});
    // Late enough for the fade to be more than half done, and early enough that no element has
    // arrived.
    Seconds(0.5f);
    const std::vector<Engine::SceneObject*> out = ActiveElements("Coin");
    ASSERT_EQ(out.size(), 3u);
    for (Engine::SceneObject* element : out) {
        const Engine::Color shown = element->GetComponent<Engine::Image>()->GetColor();
        // Colour and alpha are compared apart: red, green and blue must match the tint exactly,
        // while alpha only has to be past a half.
        EXPECT_EQ(glm::vec3(shown), glm::vec3(gold));
        EXPECT_GT(shown.w, 0.5f);
    }
}

TEST_F(FloatingCloudTest, ANameRegisteredTwiceKeepsTheFirstCase) {
    Start({Coins(0, true)});
    const auto first = FloatingCloud::GetCase(FloatingCloud::StringToHash("Coins"));
    Velora::FloatingCloudSettings again("Coins", Engine::Template{"Other", [](Engine::SceneObject&) {}});
    // Differs from the default radius of 200, so a replaced or altered case would be seen.
    again.SetRadius(10.0f);
    FloatingCloud::RegisterCase(again);
    EXPECT_TRUE(logs.Contains("Cloud Coins already registered!"));
    EXPECT_EQ(FloatingCloud::GetCase(FloatingCloud::StringToHash("Coins")), first);
    EXPECT_EQ(first->cloudRadius, 200.0f);
}

TEST_F(FloatingCloudTest, ACloudWithoutElementsCallsBackAtOnce) {
    Start({Coins(0, true)});
    int hits = 0;
    // No frame is run: with nothing to fly, the callback comes before SpawnCurrency returns.
    FloatingCloud::SpawnCurrency("Coins", *source, *target, 0, "", [&] { ++hits; });
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(FloatingCloud::ActiveClouds().empty());
}

TEST_F(FloatingCloudTest, AuthoredCasesRegisterAndClearForgetsEverything) {
    Engine::SceneObject& captionObject = runtime->Create("Caption", &source->GetSceneObject());
    captionObject.SetActive(false);
    Engine::Text& caption = captionObject.AddComponent<Engine::Text>();
    Engine::Template coin{"Coin", [](Engine::SceneObject& root) { root.AddComponent<Engine::Image>(); }};
    FloatingCloud cloud({FloatingCloud::Data("Coin", coin)}, &caption);
    Start({Coins(0, true)});
    // Adds the authored Coin case to the registry that already holds Coins from the currency, so
    // Clear is later tried on both kinds.
    cloud.Initialise();
    ASSERT_NE(FloatingCloud::GetCase(FloatingCloud::StringToHash("Coin")), nullptr);

    int hits = 0;
    FloatingCloud::SpawnCurrency("Coin", *source, *target, 2, "+2", [&] { ++hits; });
    EXPECT_TRUE(captionObject.ActiveSelf());
    EXPECT_EQ(caption.GetText(), "+2");
    EXPECT_EQ(captionObject.GetTransform().Parent(), &target->GetTransform());
    EXPECT_EQ(captionObject.GetTransform().LocalScale(), glm::vec3(0.0f));
    Seconds(0.35f);
    EXPECT_NEAR(captionObject.GetTransform().LocalScale().x, 1.0f, 1e-5f);
    // Then it fades and rises for 0.5 s and goes.
    Seconds(0.55f);
    EXPECT_FALSE(captionObject.ActiveSelf());
    EXPECT_NEAR(caption.GetColor().w, 0.0f, 1e-5f);

    // Only 0.9 s have passed, so the elements are still out. Clear has to drop the pending
    // callback: another second takes the time to 1.9 s, beyond the last arrival at 1.4 s, and hits
    // is still 0.
    cloud.Clear();
    Seconds(1.0f);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(FloatingCloud::ActiveClouds().empty());
    EXPECT_EQ(FloatingCloud::GetCase(FloatingCloud::StringToHash("Coin")), nullptr);
    // The registry is shared, so the case that the currency registered goes too, although this
    // cloud didn't add it.
    EXPECT_EQ(FloatingCloud::GetCase(FloatingCloud::StringToHash("Coins")), nullptr);
    FloatingCloud::SpawnCurrency("Coins", *source, *target, 1, "", [&] { ++hits; });
    EXPECT_TRUE(logs.Contains("isn't registered!"));
}

} // namespace
