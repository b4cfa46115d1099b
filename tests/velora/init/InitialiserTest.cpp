/*
 * Checks the start-up path: an initialiser component is created with a list of core modules and a
 * list of others, applies its screen settings, publishes itself and has the modules create their
 * components in turn. Most tests go through StartUpWorld, whose Open runs the creation step and
 * whose frames then carry the start and the loading to their end. The initialiser's state is
 * static, so what a test sees depends on which initialiser came first and whether it still lives.
 * Parameterised suites cover module types, module order and module names.
 */
#include "velora/init/Initialiser.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "tests/support/PrintFields.h"
#include "tests/velora/init/StartUpWorld.h"
#include "velora/ads/AdsManagerInitModule.h"
#include "velora/audio/AudioController.h"
#include "velora/audio/AudioControllerInitModule.h"
#include "velora/loading/GameLoading.h"
#include "velora/loading/GameLoadingInitModule.h"
#include "velora/message/FloatingMessage.h"
#include "velora/message/FloatingMessageInitModule.h"
#include "velora/prefs/PrefsInitModule.h"
#include "velora/save/SaveController.h"
#include "velora/tween/TweenInitModule.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace StartUpTesting {
namespace {

using Velora::Initialiser;
using Velora::InitModule;
using Velora::ProjectInitSettings;
using ModuleList = Velora::ProjectInitSettings::ModuleList;

// Notes its name, and the initialiser it was built for, when created.
class RecordingModule : public InitModule {
public:
    // Keeps a reference to the caller's list, which therefore has to outlive the module. Several
    // modules can share one list, so that it records the order they were built in.
    RecordingModule(std::string name, std::vector<std::string>& built)
        : InitModule(std::move(name)), built(built) {}
    void CreateComponent(Initialiser& initialiser) override {
        built.push_back(ModuleName());
        // Shows which initialiser did the building, so that a test can compare it with the
        // published one.
        host = &initialiser;
    }
    Initialiser* host = nullptr;

private:
    std::vector<std::string>& built;
};
// A type of its own with the same behaviour, so that a lookup by exact type can tell it from its
// base.
class OtherModule final : public RecordingModule {
    using RecordingModule::RecordingModule;
};
class DerivedModule final : public RecordingModule {
    using RecordingModule::RecordingModule;
};
// Never put in a list; it serves only as the type of a query that has to answer false.
class UnlistedModule final : public InitModule {
public:
    void CreateComponent(Initialiser& /*initialiser*/) override {}
};

StartUpWorld::Options WithSettings(std::shared_ptr<ProjectInitSettings> settings) {
    StartUpWorld::Options options;
    options.settings = std::move(settings);
    return options;
}

TEST(Initialiser, BuildsTheCoreModulesThenTheOthersInTheirOrderSkippingEmptySlots) {
    std::vector<std::string> built;
    auto a = std::make_shared<RecordingModule>("a", built);
    auto b = std::make_shared<RecordingModule>("b", built);
    auto c = std::make_shared<RecordingModule>("c", built);
    auto d = std::make_shared<RecordingModule>("d", built);
    // The null slots stand in the middle of the core list and at the front and middle of the other
    // one. Skipping them must still give a, b, c, d.
    StartUpWorld world(WithSettings(std::make_shared<ProjectInitSettings>(
        ModuleList{a, nullptr, b}, ModuleList{nullptr, c, nullptr, d})));
    world.Open();

    EXPECT_EQ(built, (std::vector<std::string>{"a", "b", "c", "d"}));
    Engine::SceneObject* object = Initialiser::InitialiserSceneObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(a->host, object->GetComponent<Initialiser>());
    EXPECT_EQ(d->host, a->host);
}

TEST(Initialiser, TheCreationStepPublishesTheInitialiserAndKeepsItsObjectAcrossScenes) {
    auto settings = std::make_shared<ProjectInitSettings>();
    StartUpWorld world(WithSettings(settings));
    // The state is static, so this also shows that nothing is left over from an earlier test.
    EXPECT_FALSE(Initialiser::IsInititalized());
    world.Open();

    EXPECT_TRUE(Initialiser::IsInititalized());
    // Creation and start are two steps with a flag each: Open sets the first, and the frame run
    // after it sets the second.
    EXPECT_FALSE(Initialiser::IsStartInitialized());
    EXPECT_EQ(Initialiser::InitSettings(), settings);
    Engine::SceneObject* object = Initialiser::InitialiserSceneObject();
    ASSERT_NE(object, nullptr);
    // Belonging to the persistent scene is what lets the object outlive a change of scene.
    EXPECT_EQ(&object->GetScene(), &world.runtime.Scenes().PersistentScene());

    world.Frames(1);
    EXPECT_TRUE(Initialiser::IsStartInitialized());
}

TEST(Initialiser, TheSystemCanvasIsTheLiveInitialisersOwn) {
    // A bare runtime instead of StartUpWorld, because the canvas has to exist before the
    // initialiser and be passed to its constructor.
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime(platform);
    runtime.Scenes().AddToBuild({"Loading", {}, 0.0f});
    runtime.Scenes().OpenFirstScene();
    Engine::SceneObject& canvasObject = runtime.Scenes().ActiveScene().CreateObject("System Canvas");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    // Without a live initialiser there is no canvas to give, even though one is in the scene.
    EXPECT_EQ(Initialiser::SystemCanvas(), nullptr);

    runtime.Scenes()
        .ActiveScene()
        .CreateObject("Initialiser")
        .AddComponent<Initialiser>(std::make_shared<ProjectInitSettings>(), Velora::ScreenSettings{},
                                   &canvas);

    EXPECT_EQ(Initialiser::SystemCanvas(), &canvas);
}

TEST(Initialiser, ASecondInitialiserInALaterSceneNeitherRebuildsModulesNorRestartsTheLoading) {
    std::vector<std::string> built;
    auto second = std::make_shared<ProjectInitSettings>(
        ModuleList{std::make_shared<RecordingModule>("second", built)}, ModuleList{});
    Velora::ScreenSettings secondScreen;
    // Differs from the default of -1, so the platform's value at the end tells whose screen
    // settings were applied last.
    secondScreen.sleepTimeout = 15;
    StartUpWorld::Options options;
    // Runs when the world builds the game scene. It captures by reference, so second and
    // secondScreen are declared before the world and outlive it.
    options.buildGameScene = [&](Engine::Scene& scene) {
        scene.CreateObject("Second Initialiser").AddComponent<Initialiser>(second, secondScreen);
    };
    StartUpWorld world(options);
    Engine::SceneObject* first = nullptr;
    world.Open();
    first = Initialiser::InitialiserSceneObject();
    ASSERT_TRUE(world.FramesUntil([&] { return world.IsFinished(); }));
    // Gives a second loading time to show itself, had the later initialiser started one.
    world.Seconds(3.0f);

    EXPECT_EQ(world.ActiveSceneName(), "Game");
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(world.finishedCount, 1);
    size_t starts = 0;
    // A loading run opens with a report of state 0 under this message, so counting those reports
    // counts the runs.
    for (const StartUpWorld::LoadingReport& report : world.reports)
        starts += report.message == "Loading.." && report.state == 0.0f ? 1 : 0;
    EXPECT_EQ(starts, 1u);
    EXPECT_EQ(Initialiser::InitialiserSceneObject(), first);
    EXPECT_EQ(Initialiser::InitSettings(), options.settings);
    EXPECT_FALSE(Initialiser::IsModuleInitialised<RecordingModule>());
    // The screen settings are applied before the check, so the later ones hold.
    EXPECT_EQ(world.platform.SleepTimeout(), 15);

    // Only the initialiser that did the work takes the flag with it.
    Engine::Destroy(*world.runtime.Scenes().ActiveScene().Find("Second Initialiser"));
    world.Frames(1);
    EXPECT_TRUE(Initialiser::IsInititalized());
    // The pointer first must not be used once this frame has run, since its object is gone. The
    // published pointer has to be null by then, not stale.
    Engine::Destroy(*first);
    world.Frames(1);
    EXPECT_FALSE(Initialiser::IsInititalized());
    EXPECT_EQ(Initialiser::InitialiserSceneObject(), nullptr);
}

// The type asked about is a template argument, so a case carries the question as a plain function
// pointer, which a lambda without captures converts to.
struct ModuleTypeCase {
    const char* name;
    bool (*query)();
    bool expected;
};

// GoogleTest finds this through the namespace of the case type. The function pointer is left out,
// as its address would tell a reader nothing.
void PrintTo(const ModuleTypeCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "expected", c.expected);
}

class ModuleTypes : public ::testing::TestWithParam<ModuleTypeCase> {};

TEST_P(ModuleTypes, AreInitialisedWhenListedAsThatExactType) {
    std::vector<std::string> built;
    StartUpWorld world(WithSettings(std::make_shared<ProjectInitSettings>(
        ModuleList{nullptr, std::make_shared<RecordingModule>("core", built)},
        ModuleList{std::make_shared<OtherModule>("other", built),
                   std::make_shared<DerivedModule>("derived", built)})));
    // Before Open nothing has been built, so even the listed types must answer false.
    EXPECT_FALSE(GetParam().query());
    world.Open();
    EXPECT_EQ(GetParam().query(), GetParam().expected);
}

// The listed modules all derive from InitModule, yet the query for InitModule is false: a match
// needs the exact type, and a base isn't enough.
INSTANTIATE_TEST_SUITE_P(
    Listed, ModuleTypes,
    ::testing::Values(
        ModuleTypeCase{"Core", [] { return Initialiser::IsModuleInitialised<RecordingModule>(); }, true},
        ModuleTypeCase{"Other", [] { return Initialiser::IsModuleInitialised<OtherModule>(); }, true},
        ModuleTypeCase{"Derived", [] { return Initialiser::IsModuleInitialised<DerivedModule>(); }, true},
        ModuleTypeCase{"Unlisted", [] { return Initialiser::IsModuleInitialised<UnlistedModule>(); }, false},
        ModuleTypeCase{"Base", [] { return Initialiser::IsModuleInitialised<InitModule>(); }, false}),
    [](const ::testing::TestParamInfo<ModuleTypeCase>& info) { return std::string(info.param.name); });

// The audio controller reads the stored volume when it is built, so the preferences have to come first.
struct ModuleOrderCase {
    const char* name;
    std::vector<const char*> core;
    std::vector<const char*> others;
    bool warned;
};

void PrintTo(const ModuleOrderCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "core", c.core, "others", c.others, "warned", c.warned);
}

class ModuleOrder : public ::testing::TestWithParam<ModuleOrderCase> {};

// Only tween and prefs are tested for; any other kind gives the audio module.
std::shared_ptr<InitModule> Module(const std::string& kind) {
    if (kind == "tween")
        return std::make_shared<Velora::TweenInitModule>();
    if (kind == "prefs")
        return std::make_shared<Velora::PrefsInitModule>(std::make_shared<Velora::PrefsSettings>(true, 1.0f));
    return std::make_shared<Velora::AudioControllerInitModule>(std::make_shared<Velora::AudioSettings>(),
                                                               false);
}

TEST_P(ModuleOrder, KeepsTheAuthoredOrderAndWarnsWhenAudioComesBeforeThePreferences) {
    const ModuleOrderCase& c = GetParam();
    ModuleList core;
    ModuleList others;
    for (const char* kind : c.core)
        core.push_back(Module(kind));
    for (const char* kind : c.others)
        others.push_back(Module(kind));
    StartUpWorld world(WithSettings(std::make_shared<ProjectInitSettings>(core, others)));
    Engine::PreferenceStore::SetFloat("settings_Volume", 0.25f);
    world.Open();

    EXPECT_EQ(
        world.logs.Count("[Initialiser]: Audio Controller module is created before Prefs Settings module",
                         Engine::LogLevel::Warning),
        c.warned ? 1u : 0u);
    EXPECT_EQ(Velora::AudioController::SourcesCount(), 4u);
    // The stored 0.25 is expected only when the preferences come first, while the four sources
    // have to be there in either order.
    if (!c.warned) {
        EXPECT_EQ(Velora::AudioController::GetVolume(), 0.25f);
    }
}

// Core modules are built before the others, so prefs in core with audio in others gives no
// warning, while audio in core with prefs in others does. Leaving prefs out altogether warns too.
INSTANTIATE_TEST_SUITE_P(
    Orders, ModuleOrder,
    ::testing::Values(ModuleOrderCase{"PrefsThenAudio", {"tween", "prefs", "audio"}, {}, false},
                      ModuleOrderCase{"PrefsCoreAudioOther", {"tween", "prefs"}, {"audio"}, false},
                      ModuleOrderCase{"AudioThenPrefs", {"tween", "audio", "prefs"}, {}, true},
                      ModuleOrderCase{"AudioCorePrefsOther", {"tween", "audio"}, {"prefs"}, true},
                      ModuleOrderCase{"AudioWithoutPrefs", {"tween", "audio"}, {}, true}),
    [](const ::testing::TestParamInfo<ModuleOrderCase>& info) { return std::string(info.param.name); });

TEST(Initialiser, TheDefaultSettingsStartTheGameWithoutAWarningOrAnError) {
    StartUpWorld world;
    world.Open();
    ASSERT_TRUE(world.FramesUntil([&] { return world.IsFinished(); }));
    // One more second after the finish lets the loading screen go before it is looked for.
    world.Seconds(1.0f);

    EXPECT_EQ(world.ActiveSceneName(), "Game");
    EXPECT_NE(Velora::FloatingMessage::Instance(), nullptr);
    EXPECT_EQ(world.runtime.Scenes().PersistentScene().Find("Loading Screen"), nullptr);
    // The audio module plays random music unless told not to.
    size_t playing = 0;
    for (const Engine::AudioSource* source :
         Initialiser::InitialiserSceneObject()->GetComponents<Engine::AudioSource>())
        playing += source->IsPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 1u);
    // One entry that isn't plain fails the test, and its text is printed to show which it was.
    for (const Engine::LogEntry& entry : world.logs.Entries())
        EXPECT_EQ(entry.level, Engine::LogLevel::Plain) << entry.text;
}

TEST(Initialiser, LosingFocusWritesARequiredSaveAndRegainingItDoesNothing) {
    StartUpWorld world(WithSettings(std::make_shared<ProjectInitSettings>()));
    world.Open();
    Velora::SaveController::Initialise(false, true);
    const std::filesystem::path file = Engine::DataDirectory::Path() / Velora::SaveController::SAVE_FILE_NAME;

    Velora::SaveController::MarkAsSaveIsRequired();
    world.runtime.SetApplicationFocus(true);
    // Waited for here too, so that a write begun by mistake would have reached the disk before the
    // file is looked for.
    Velora::SaveController::WaitForWrites();
    EXPECT_TRUE(Velora::SaveController::IsSaveRequired());
    EXPECT_FALSE(std::filesystem::exists(file));

    // The mark set earlier is still pending, because gaining focus left it alone, so this is the
    // save that gets written.
    world.runtime.SetApplicationFocus(false);
    Velora::SaveController::WaitForWrites();
    EXPECT_FALSE(Velora::SaveController::IsSaveRequired());
    EXPECT_TRUE(std::filesystem::exists(file));
}

// The module is made inside the test through this pointer, so none exists while the cases are
// being listed.
struct ModuleNameCase {
    const char* expected;
    std::shared_ptr<InitModule> (*make)();
};

void PrintTo(const ModuleNameCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "expected", c.expected);
}

class ModuleNames : public ::testing::TestWithParam<ModuleNameCase> {};

TEST_P(ModuleNames, AreTheOnesShownInTheAuthoringTool) {
    EXPECT_EQ(GetParam().make()->ModuleName(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ModuleNames,
    ::testing::Values(ModuleNameCase{"Tween",
                                     []() -> std::shared_ptr<InitModule> {
                                         // Built as the derived type and returned as the base. The
                                         // written return type is what lets the lambda convert to
                                         // the function pointer in the case.
                                         return std::make_shared<Velora::TweenInitModule>();
                                     }},
                      ModuleNameCase{"Audio Controller",
                                     []() -> std::shared_ptr<InitModule> {
                                         // Null settings will do, as only the name is read and no
                                         // component is created.
                                         return std::make_shared<Velora::AudioControllerInitModule>(nullptr);
                                     }},
                      ModuleNameCase{"Prefs Settings",
                                     []() -> std::shared_ptr<InitModule> {
                                         return std::make_shared<Velora::PrefsInitModule>(nullptr);
                                     }},
                      ModuleNameCase{"Ads Manager",
                                     []() -> std::shared_ptr<InitModule> {
                                         return std::make_shared<Velora::AdsManagerInitModule>();
                                     }},
                      ModuleNameCase{"Floating Message",
                                     []() -> std::shared_ptr<InitModule> {
                                         return std::make_shared<Velora::FloatingMessageInitModule>();
                                     }},
                      ModuleNameCase{"Game Loading Settings", []() -> std::shared_ptr<InitModule> {
                                         return std::make_shared<Velora::GameLoadingInitModule>();
                                     }}));

TEST(InitModules, StartWithTheirAuthoredDefaults) {
    const Velora::AdsManagerInitModule ads;
    EXPECT_TRUE(ads.LoadAdOnStart);
    const Velora::GameLoadingInitModule loading;
    EXPECT_FALSE(loading.manualControlMode);
    EXPECT_FALSE(loading.loadingCanvasObject.IsSet());
    EXPECT_FALSE(Velora::FloatingMessageInitModule().canvas.IsSet());
}

} // namespace
} // namespace StartUpTesting
