/*
 * Checks the manager's static calls: registering pools, finding them by name, and what they answer
 * and log when a name, a template or the manager itself is missing. Pools come either from the
 * settings given to the manager or from AddPool, and both kinds share one set of names and one
 * spawn count. The static calls work through a manager in the scene, so the tests add one first
 * unless its absence or late arrival is the point.
 */
#include "engine/scene/SceneManager.h"
#include "tests/velora/pool/PoolFixture.h"

namespace Velora::PoolTesting {
namespace {

using PoolManagerTest = PoolFixture;

TEST_F(PoolManagerTest, AuthoredPoolsInitialiseWhenTheManagerComesIntoUse) {
    PoolManager& manager = AddManager({PoolSettings("StartPoint", MarkedTemplate("StartPoint"), 1, true),
                                       PoolSettings("Character", MarkedTemplate("Character"), 4, true)});
    ASSERT_EQ(manager.PoolsList().size(), 2u);
    auto characters = PoolManager::GetPoolByName("Character");
    ASSERT_NE(characters, nullptr);
    // The lookup returns the manager's own pool, not a copy, so changes through either handle are
    // seen by both.
    EXPECT_EQ(characters, manager.PoolsList()[1]);
    EXPECT_EQ(characters->PooledObjects().size(), 4u);
    EXPECT_FALSE(characters->IsRuntimeCreated());
    // A pool added by a call is marked as runtime created, while the authored ones above are not.
    EXPECT_TRUE(
        PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 3, true))->IsRuntimeCreated());
    // The spawn count covers both kinds of pool: 1 + 4 authored instances and 3 added make 8.
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 8);
}

TEST_F(PoolManagerTest, DuplicateAndMissingNamesAreLoggedAndAnsweredSafely) {
    AddManager();
    auto coins = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 3, true));
    struct Case {
        const char* what;
        std::function<bool()> answer;
        const char* message;
    };
    // The calls are wrapped in functions so that each runs under its own log capture. A taken name
    // has three outcomes: the plain AddPool returns the existing pool, the typed one returns null,
    // and handing over a ready pool leaves the registered one in place.
    const Case cases[] = {
        {"second pool named Coin returns the first",
         [&] {
             return PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Other"), 9, false)) == coins;
         },
         "[Pool manager] Adding a new pool failed. Name \"Coin\" already exists."},
        {"typed pool under a taken name is none",
         [&] {
             return PoolManager::AddPool<Marker>(PoolSettings("Coin", MarkedTemplate("Other"), 1, true)) ==
                    nullptr;
         },
         "[Pool manager] Adding a new pool failed. Name \"Coin\" already exists."},
        {"ready pool under a taken name is not added",
         [&] {
             PoolManager::AddPool(
                 std::make_shared<Pool>(PoolSettings("Coin", MarkedTemplate("Other"), 1, true)));
             return PoolManager::GetPoolByName("Coin") == coins;
         },
         "[Pool manager] Adding a new pool failed. Name \"Coin\" already exists."},
        {"missing pool", [] { return PoolManager::GetPoolByName("Rock") == nullptr; },
         "[PoolManager] Not found pool with name: 'Rock'"},
        {"missing typed pool", [] { return PoolManager::GetPoolByName<Marker>("Rock") == nullptr; },
         "[PoolManager] Not found generic pool with name: 'Rock'"},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        EXPECT_TRUE(c.answer()) << c.what;
        EXPECT_EQ(log.Count(c.message, Engine::LogLevel::Error), 1u) << c.what;
        // The expected error must be the single entry, so a failure is reported once and with
        // nothing beside it.
        EXPECT_EQ(log.Entries().size(), 1u) << c.what;
    }
    // The refused settings asked for other counts and another template. None of that may reach the
    // existing pool.
    EXPECT_EQ(coins->PooledObjects().size(), 3u);
    EXPECT_EQ(coins->SinglePoolTemplate().name, "Coin");
}

TEST_F(PoolManagerTest, TypedLookupOfAPlainPoolIsSilentlyNone) {
    AddManager();
    PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 1, true));
    Engine::LogCapture log;
    // The name exists but its pool is not a typed one. That gives null without a log entry, unlike
    // an unknown name, so a caller has to check the result and cannot count on an error message.
    EXPECT_EQ(PoolManager::GetPoolByName<Marker>("Coin"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PoolManagerTest, WithoutAManagerLookupsAndSpawnsFindNothing) {
    const char* const message = "[PoolManager]: Please, add PoolManager behaviour at scene.";
    // No manager is added in this test, so each call has to look for one, fail and still return
    // normally.
    const std::function<bool()> cases[] = {
        [] { return PoolManager::GetPoolByName("Coin") == nullptr; },
        [] { return PoolManager::GetPoolByName<Marker>("Coin") == nullptr; },
        [] { return PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 3, true)) == nullptr; },
        [] { return PoolManager::SpawnObject(MarkedTemplate("Coin"), nullptr) == nullptr; },
        [] {
            // A pool built directly needs the manager as well. Without one it stays uninitialised
            // and makes nothing, although it has a template.
            Pool own(PoolSettings("Own", MarkedTemplate("Coin"), 2, true));
            return own.GetPooledObject() == nullptr && !own.IsInited();
        },
    };
    for (const auto& answer : cases) {
        Engine::LogCapture log;
        EXPECT_TRUE(answer());
        // At least one message is required and not exactly one, which lets a single call report
        // the missing manager more than once.
        EXPECT_GE(log.Count(message, Engine::LogLevel::Error), 1u);
    }
    EXPECT_FALSE(PoolManager::PoolExists("Coin"));
    // The failed calls must leave nothing behind in the scene, neither instances nor a manager
    // made on demand.
    EXPECT_EQ(runtime.ObjectCount(), 0u);
}

TEST_F(PoolManagerTest, ManagerInTheSceneIsFoundByTheFirstLookup) {
    PoolManager* manager = nullptr;
    // Hooks wait while a template builds, so the manager is not yet in use inside the builder.
    Engine::Instantiate(Engine::Template{"Level", [&](Engine::SceneObject& root) {
                                             manager =
                                                 &root.AddComponent<PoolManager>(std::vector<PoolSettings>{
                                                     PoolSettings("Coin", MarkedTemplate("Coin"), 2, true)});
                                             // The order of these two checks matters. PoolExists
                                             // does not search the scene, so it still says no,
                                             // while GetPoolByName finds the manager and puts it
                                             // into use. The other way round, PoolExists would
                                             // already see the pool.
                                             EXPECT_FALSE(PoolManager::PoolExists("Coin"));
                                             EXPECT_NE(PoolManager::GetPoolByName("Coin"), nullptr);
                                         }});
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(PoolManager::PoolExists("Coin"));
    // The early lookup has filled the pool before the manager's own hooks run. The count must
    // still be 2 and not 4, so the pool is filled just once.
    EXPECT_EQ(PoolManager::GetPoolByName("Coin")->PooledObjects().size(), 2u);
}

TEST_F(PoolManagerTest, MissingTemplatesLeaveThePoolUninitialised) {
    AddManager();
    struct Case {
        const char* what;
        PoolSettings settings;
        const char* message;
        bool inited;
    };
    // A single pool without its template stays uninitialised. A multi-type pool needs one set
    // template to initialise, so "Mixed" is usable and "Bare" is not, but both log the error. The
    // two kinds word their message slightly differently, and the texts here must match that.
    const Case cases[] = {
        {"single without template", PoolSettings("Empty", Engine::Template{}, 3, true),
         "[PoolManager] There's no attached prefab at pool: \"Empty\"", false},
        {"multi with one template unset",
         PoolSettings("Mixed",
                      {Pool::MultiPoolTemplate({}, 50, false),
                       Pool::MultiPoolTemplate(MarkedTemplate("Blue"), 50, false)},
                      2, true),
         "[PoolManager] There's not attached prefab at pool: \"Mixed\"", true},
        {"multi with no template set",
         PoolSettings("Bare", {Pool::MultiPoolTemplate({}, 100, false)}, 2, true),
         "[PoolManager] There's not attached prefab at pool: \"Bare\"", false},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        // The pool is returned and registered even when it could not initialise, so the lookups
        // below find it by name.
        auto pool = PoolManager::AddPool(c.settings);
        EXPECT_EQ(log.Count(c.message, Engine::LogLevel::Error), 1u) << c.what;
        EXPECT_EQ(pool->IsInited(), c.inited) << c.what;
        // False for "Mixed" too: this asks whether every template is set, which is stricter than
        // being initialised.
        EXPECT_FALSE(pool->IsAllTemplatesAssigned()) << c.what;
    }
    // Growing a pool with nothing to make from gives none rather than failing.
    EXPECT_EQ(PoolManager::GetPoolByName("Empty")->GetPooledObject(), nullptr);
    EXPECT_EQ(PoolManager::GetPoolByName("Bare")->GetMultiPooledObjectByIndex(0, PooledObjectSettings()),
              nullptr);
    // In the half-filled pool the unset index gives null, and the index beside it still works.
    EXPECT_EQ(PoolManager::GetPoolByName("Mixed")->GetMultiPooledObjectByIndex(0, PooledObjectSettings()),
              nullptr);
    EXPECT_NE(PoolManager::GetPoolByName("Mixed")->GetMultiPooledObjectByIndex(1, PooledObjectSettings()),
              nullptr);
}

TEST_F(PoolManagerTest, TemplatesAssignedChecks) {
    PoolManager& manager = AddManager({PoolSettings("Coin", MarkedTemplate("Coin"), 0, true)});
    struct Case {
        const char* what;
        PoolSettings settings;
        bool assigned;
    };
    // A multi-type pool with an empty template list counts as not assigned, although no template
    // in it is unset. The counts are 0 because the check does not depend on instances.
    const Case cases[] = {
        {"single set", PoolSettings("A", MarkedTemplate("A"), 0, true), true},
        {"single unset", PoolSettings("B", Engine::Template{}, 0, true), false},
        {"multi without templates", PoolSettings("C", std::vector<Pool::MultiPoolTemplate>{}, 0, true),
         false},
        {"multi all set",
         PoolSettings("D",
                      {Pool::MultiPoolTemplate(MarkedTemplate("x"), 1, false),
                       Pool::MultiPoolTemplate(MarkedTemplate("y"), 1, false)},
                      0, true),
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pool(c.settings).IsAllTemplatesAssigned(), c.assigned) << c.what;
    EXPECT_TRUE(manager.IsAllTemplatesAssignedAtPool(0));
    // The manager has one pool, so 1 and -1 are outside its list. The answer there is true, which
    // means that true does not prove the pool exists.
    EXPECT_TRUE(manager.IsAllTemplatesAssignedAtPool(1));
    EXPECT_TRUE(manager.IsAllTemplatesAssignedAtPool(-1));
}

TEST_F(PoolManagerTest, DestroyPoolDestroysItsInstancesAndUnregistersIt) {
    AddManager();
    auto coins = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 3, true));
    Engine::Ref<Engine::SceneObject> first = coins->PooledObjects()[0];
    // The test keeps its own handle, so the pool object outlives this call. What goes is its
    // instances and its entry in the manager.
    PoolManager::DestroyPool(coins);
    EndFrame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(PoolManager::PoolExists("Coin"));
    Engine::LogCapture log;
    EXPECT_EQ(PoolManager::GetPoolByName("Coin"), nullptr);
    // The name is free again and yields a new pool. The old one is still held here, so the two
    // cannot share an address and the comparison is meaningful.
    EXPECT_NE(PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 1, true)), coins);
}

TEST_F(PoolManagerTest, UnloadReturnsEveryPoolsInstancesToTheirContainers) {
    Engine::SceneObject& container = ActiveScene().CreateObject("Rocks");
    Engine::SceneObject& holder = ActiveScene().CreateObject("Holder");
    AddManager();
    auto coins = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 2, true));
    auto rocks = PoolManager::AddPool(PoolSettings("Rock", MarkedTemplate("Rock"), 2, true, &container));
    // One instance of each pool is made busy and moved under the holder, so that Unload has
    // something to bring back.
    for (const auto& pool : {coins, rocks})
        pool->GetPooledObject(PooledObjectSettings().SetParrent(&holder));
    // Works on both pools in one call. The coins have no container and go to the top level, while
    // the rocks go back under theirs.
    PoolManager::Unload();
    EXPECT_FALSE(coins->PooledObjects()[0]->ActiveSelf());
    EXPECT_EQ(coins->PooledObjects()[0]->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(rocks->PooledObjects()[0]->ActiveSelf());
    EXPECT_EQ(rocks->PooledObjects()[0]->GetTransform().Parent(), &container.GetTransform());
}

// Uses no fixture, because the first runtime has to end inside the test and a fixture would keep
// one of its own alive throughout.
TEST(PoolManagerLifetime, AFreshRuntimeStartsWithoutAManager) {
    Engine::HeadlessPlatform platform;
    {
        // The inner scope ends this runtime while its manager and pool are still in place, so
        // nothing has been tidied up by hand before the next one starts.
        Engine::Runtime runtime(platform);
        runtime.Scenes().AddToBuild({"Test", {}, 0});
        runtime.Scenes().OpenFirstScene();
        runtime.Scenes().ActiveScene().CreateObject("Pool Manager").AddComponent<PoolManager>();
        PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 2, true));
        EXPECT_TRUE(PoolManager::PoolExists("Coin"));
        EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 2);
    }
    // PoolExists and the spawn count are static calls, so what they report could outlive a
    // runtime. The second runtime must see neither the pool nor the count of 2 from the first.
    Engine::Runtime runtime(platform);
    EXPECT_FALSE(PoolManager::PoolExists("Coin"));
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 0);
}

} // namespace
} // namespace Velora::PoolTesting
