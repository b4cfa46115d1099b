/*
 * Checks which instance a pool hands out, in what state, and what becomes of instances that are
 * returned, destroyed or cleared. A request takes the first free instance in list order, and when
 * none is free the pool either grows or answers null. Many expectations rest on instance names:
 * the number is the manager's running spawn count and " e" marks growth, so "Coin e4" is the
 * fourth spawn and came from growing. The fixture adds a new manager for each test, which starts
 * that count afresh.
 */
#include "tests/velora/pool/PoolFixture.h"

namespace Velora::PoolTesting {
namespace {

class PoolHandOut : public PoolFixture {
protected:
    PoolHandOut() { AddManager(); }
};

TEST_F(PoolHandOut, HandsOutInListOrderThenGrowsOneInstanceOrGivesNone) {
    struct Case {
        bool growth;
        const char* fourthName;
    };
    // The initial fill uses numbers 1 to 3, so growth names its instance "Coin e4". With growth
    // off the fourth request gets null and the list stays at 3.
    const Case cases[] = {{true, "Coin e4"}, {false, nullptr}};
    for (const Case& c : cases) {
        auto pool = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 3, c.growth));
        ASSERT_EQ(pool->PooledObjects().size(), 3u);
        // A request activates the instance, which makes it busy, so repeated requests walk along
        // the list without any extra bookkeeping here.
        for (size_t i = 0; i < 3; ++i) {
            Engine::SceneObject* object = pool->GetPooledObject();
            EXPECT_EQ(object, pool->PooledObjects()[i].Get()) << "request " << i;
            EXPECT_EQ(object->Name(), "Coin " + std::to_string(i + 1));
            EXPECT_TRUE(object->ActiveSelf());
        }
        Engine::SceneObject* fourth = pool->GetPooledObject();
        if (c.fourthName == nullptr) {
            EXPECT_EQ(fourth, nullptr);
            EXPECT_EQ(pool->PooledObjects().size(), 3u);
        } else {
            ASSERT_NE(fourth, nullptr);
            EXPECT_EQ(fourth->Name(), c.fourthName);
            EXPECT_EQ(pool->PooledObjects().size(), 4u);
        }
        // The pool goes first, while its manager still exists. Frames end between the steps
        // because destruction takes effect there, and the old manager must be gone before another
        // is added.
        PoolManager::DestroyPool(pool);
        EndFrame();
        // A fresh manager restarts the running count for the next case.
        PoolManager* manager = ActiveScene().Find("Pool Manager")->GetComponent<PoolManager>();
        Engine::Destroy(manager->GetSceneObject());
        EndFrame();
        AddManager();
    }
}

TEST_F(PoolHandOut, ADeactivatedInstanceIsHandedOutBeforeGrowing) {
    auto pool = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 3, true));
    for (int i = 0; i < 3; ++i)
        pool->GetPooledObject();
    // Deactivating is all it takes to give an instance back. The freed middle entry is reused, so
    // the list does not grow although growth is on.
    pool->PooledObjects()[1]->SetActive(false);
    EXPECT_EQ(pool->GetPooledObject(), pool->PooledObjects()[1].Get());
    EXPECT_EQ(pool->PooledObjects().size(), 3u);
}

TEST_F(PoolHandOut, BusyMeansOwnFlagOrActiveInTheScene) {
    // One instance and no growth turn "busy" into a null answer and "free" into a pointer, so the
    // two requests below can be told apart.
    auto pool = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 1, false));
    Engine::SceneObject& hiddenParent = ActiveScene().CreateObject("Hidden");
    hiddenParent.SetActive(false);
    Engine::SceneObject* only = pool->GetPooledObject();
    only->GetTransform().SetParent(&hiddenParent.GetTransform());
    // Its own flag is set, but it is not active in the scene.
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    // This request judges by being active in the scene. The inactive parent hides the instance, so
    // it counts as free here although its own flag is set.
    EXPECT_EQ(pool->GetHierarchyPooledObject(true), only);
}

TEST_F(PoolHandOut, HandOutWithoutActivationLeavesTheInstanceFree) {
    auto pool = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 2, true));
    // Passing false places the instance but leaves it inactive. It therefore stays free, and a
    // second request hands out the same one, so a caller must activate it before asking again.
    Engine::SceneObject* first = pool->GetPooledObject(glm::vec3(1.0f, 0.0f, 2.0f), false);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform().Position(), glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(pool->GetPooledObject(), first);
}

TEST_F(PoolHandOut, SettingsApplyInOrderWorldBeforeLocal) {
    auto pool = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 1, true));
    Engine::SceneObject& parent = ActiveScene().CreateObject("Parent");
    parent.GetTransform().SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    parent.GetTransform().SetRotation(Engine::Math::Euler(0.0f, 90.0f, 0.0f));
    // The parent is turned 90 degrees about the same axis, so this local 30 degrees amounts to 120
    // in the world.
    const glm::quat local = Engine::Math::Euler(0.0f, 30.0f, 0.0f);
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    // Re-parenting keeps the world placement of an instance resting at the origin, unrotated.

    struct Case {
        const char* what;
        PooledObjectSettings settings;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    // Where a case gives both a world and a local value, the local one has to win. The parent
    // stands at x = 10 and turns local +Z into world +X, so local (0, 0, 1) ends at (11, 0, 0) and
    // the earlier world position of 5 leaves no trace. The 45 degree world rotation is replaced in
    // the same way.
    const Case cases[] = {
        {"world position",
         PooledObjectSettings().SetParrent(&parent).SetPosition(glm::vec3(1.0f, 2.0f, 3.0f)),
         glm::vec3(1.0f, 2.0f, 3.0f), identity, glm::vec3(1.0f)},
        {"local position follows world position",
         PooledObjectSettings()
             .SetParrent(&parent)
             .SetPosition(glm::vec3(5.0f))
             .SetLocalPosition(glm::vec3(0.0f, 0.0f, 1.0f)),
         glm::vec3(11.0f, 0.0f, 0.0f), identity, glm::vec3(1.0f)},
        {"local rotation is relative to the parent, after the world rotation",
         PooledObjectSettings()
             .SetParrent(&parent)
             .SetEulerRotation(glm::vec3(0.0f, 45.0f, 0.0f))
             .SetLocalRotation(local),
         glm::vec3(0.0f), parent.GetTransform().Rotation() * local, glm::vec3(1.0f)},
        {"local Euler rotation",
         PooledObjectSettings().SetParrent(&parent).SetLocalEulerRotation(glm::vec3(0.0f, 30.0f, 0.0f)),
         glm::vec3(0.0f), parent.GetTransform().Rotation() * local, glm::vec3(1.0f)},
        {"uniform scale and no parent",
         PooledObjectSettings().SetParrent(nullptr).SetPosition(glm::vec3(0.0f)).SetLocalScale(2.0f),
         glm::vec3(0.0f), identity, glm::vec3(2.0f)},
    };
    for (const Case& c : cases) {
        Engine::SceneObject* object = pool->GetPooledObject(c.settings);
        // The pool holds a single instance that each case puts back, so a different object here
        // would mean that the pool grew instead of reusing it.
        ASSERT_EQ(object, pool->PooledObjects()[0].Get()) << c.what;
        const Engine::Transform& t = object->GetTransform();
        EXPECT_LT(glm::distance(t.Position(), c.position), 1e-4f) << c.what;
        EXPECT_LT(Engine::Math::Angle(t.Rotation(), c.rotation), 0.01f) << c.what;
        EXPECT_EQ(t.LocalScale(), c.scale) << c.what;
        EXPECT_EQ(t.Parent(), c.settings.Parrent() ? &parent.GetTransform() : nullptr) << c.what;
        // Back to a plain state for the next case.
        object->SetActive(false);
        // With the parent gone, the local values written next are world values too, which gives
        // the next case its origin and identity.
        object->GetTransform().SetParent(nullptr, false);
        object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        object->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        object->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}

TEST_F(PoolHandOut, DestroyedInstanceIsReplacedInPlaceSilently) {
    auto pool = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 3, true));
    // The entry stays in the list but is empty once the frame has ended, and the next request
    // finds it there.
    Engine::Destroy(*pool->PooledObjects()[0]);
    EndFrame();
    Engine::LogCapture log;
    Engine::SceneObject* object = pool->GetPooledObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object, pool->PooledObjects()[0].Get());
    // Numbers 1 to 3 are used up, so the replacement is number 4. It has no " e" because it fills
    // an existing slot and the list stays at 3.
    EXPECT_EQ(object->Name(), "Coin 4");
    EXPECT_EQ(pool->PooledObjects().size(), 3u);
    // A plain pool replaces without a log entry, unlike the typed pool, which warns.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PoolHandOut, InstanceAboutToBeDestroyedIsNotHandedOut) {
    auto pool = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 2, true));
    Engine::SceneObject* doomed = pool->PooledObjects()[0].Get();
    Engine::Destroy(*doomed);
    // No frame has ended since the call to Destroy, so the doomed instance still exists. The pool
    // must already count it as lost and put a replacement into slot 0.
    Engine::SceneObject* object = pool->GetPooledObject();
    EXPECT_NE(object, doomed);
    EXPECT_EQ(object, pool->PooledObjects()[0].Get());
    EndFrame();
    // The frame's end removes the doomed instance, and the slot must still hold a live one
    // afterwards.
    EXPECT_TRUE(pool->PooledObjects()[0]);
}

TEST_F(PoolHandOut, RunningSpawnCountIsSharedByAllPools) {
    auto coins = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 2, true));
    // These settings give no pool name, so the pool takes the template's.
    auto rocks = PoolManager::AddPool(PoolSettings(MarkedTemplate("Rock"), 1, true));
    EXPECT_EQ(rocks->Name(), "Rock");
    // The two coins took numbers 1 and 2, so the first rock is number 3. The third coin request
    // then grows as "Coin e4", which brings the total to 4.
    EXPECT_EQ(rocks->PooledObjects()[0]->Name(), "Rock 3");
    coins->GetPooledObject();
    coins->GetPooledObject();
    EXPECT_EQ(coins->GetPooledObject()->Name(), "Coin e4");
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 4);
}

TEST_F(PoolHandOut, CreatePoolObjectsFillsUpToTheCount) {
    struct Case {
        int count;
        size_t held;
    };
    // The count is a target and not an addition: 5 adds two to the initial three. Asking for 2
    // removes nothing, so three remain.
    const Case cases[] = {{5, 5}, {2, 3}, {3, 3}};
    for (const Case& c : cases) {
        auto pool = std::make_shared<Pool>(
            PoolSettings("Coin " + std::to_string(c.count), MarkedTemplate("Coin"), 3, true));
        pool->CreatePoolObjects(c.count);
        ASSERT_EQ(pool->PooledObjects().size(), c.held) << c.count;
        EXPECT_EQ(pool->PooledObjects().back()->Name().find("Coin "), 0u);
        // Instances made by filling are named like the initial ones, without the growth mark.
        EXPECT_EQ(pool->PooledObjects().back()->Name().find(" e"), std::string::npos);
        pool->Clear();
    }
}

TEST_F(PoolHandOut, ReturnToPoolEverythingDeactivatesAndOptionallyReparents) {
    Engine::SceneObject& container = ActiveScene().CreateObject("Coins");
    Engine::SceneObject& holder = ActiveScene().CreateObject("Holder");
    struct Case {
        const char* what;
        bool withContainer;
        bool resetParrent;
        bool deactivate;
        Engine::Transform* expectedParent;
    };
    // Returning everything deactivates, and re-parents only when asked: to the container if the
    // pool has one, otherwise to the top level. ResetParrents does the re-parenting alone and
    // leaves the instances active.
    const Case cases[] = {
        {"left where it is", false, false, true, &holder.GetTransform()},
        {"to the top level", false, true, true, nullptr},
        {"to its container", true, true, true, &container.GetTransform()},
        {"parents only", true, true, false, &container.GetTransform()},
    };
    int round = 0;
    for (const Case& c : cases) {
        // The pools of earlier cases are still registered, so the round number keeps this name
        // free.
        auto pool =
            PoolManager::AddPool(PoolSettings("Coin" + std::to_string(round++), MarkedTemplate("Coin"), 2,
                                              true, c.withContainer ? &container : nullptr));
        for (int i = 0; i < 2; ++i)
            pool->GetPooledObject(
                PooledObjectSettings().SetParrent(&holder).SetPosition(glm::vec3(3.0f, 0.0f, 1.0f)));
        if (c.deactivate)
            pool->ReturnToPoolEverything(c.resetParrent);
        else
            pool->ResetParrents();
        for (const auto& entry : pool->PooledObjects()) {
            EXPECT_EQ(entry->ActiveSelf(), !c.deactivate) << c.what;
            EXPECT_EQ(entry->GetTransform().Parent(), c.expectedParent) << c.what;
            // Changing the parent must not move an instance in the world.
            EXPECT_EQ(entry->GetTransform().Position(), glm::vec3(3.0f, 0.0f, 1.0f)) << c.what;
        }
    }
}

TEST_F(PoolHandOut, ClearDestroysEverythingAndTheNextRequestStartsEmpty) {
    auto pool = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 3, true));
    // The reference does not keep the instance alive. It turns false once the instance is
    // destroyed, which is how the test sees that Clear did its work.
    Engine::Ref<Engine::SceneObject> first = pool->PooledObjects()[0];
    pool->Clear();
    EndFrame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(pool->IsInited());
    EXPECT_TRUE(pool->PooledObjects().empty());
    Engine::SceneObject* next = pool->GetPooledObject();
    ASSERT_NE(next, nullptr);
    // The pool still counts as initialised, so the request does not refill it to 3. It grows by
    // one, and the running count goes on from 3 instead of restarting.
    EXPECT_EQ(next->Name(), "Coin e4");
}

TEST_F(PoolHandOut, DeleteAllNullRefsRemovesDestroyedEntries) {
    auto pool = PoolManager::AddPool(PoolSettings("Coin", MarkedTemplate("Coin"), 3, true));
    // The survivor lies between two destroyed entries, so removal has to cope with entries
    // shifting down: index 1 becomes index 0.
    Engine::Ref<Engine::SceneObject> survivor = pool->PooledObjects()[1];
    Engine::Destroy(*pool->PooledObjects()[0]);
    Engine::Destroy(*pool->PooledObjects()[2]);
    EndFrame();
    Engine::LogCapture log;
    // Called on the manager, not on the pool, so it has to reach the pool through the registered
    // list. One plain message is logged per removed entry.
    PoolManager::RemoveAllNullObjects();
    EXPECT_EQ(log.Count("Found null ref in pool: Coin", Engine::LogLevel::Plain), 2u);
    ASSERT_EQ(pool->PooledObjects().size(), 1u);
    EXPECT_EQ(pool->PooledObjects()[0], survivor);
}

TEST_F(PoolHandOut, MultiTypePoolByIndexStaysWithinTheTemplate) {
    auto pool =
        PoolManager::AddPool(PoolSettings("Fish",
                                          {Pool::MultiPoolTemplate(MarkedTemplate("Red", 1), 50, false),
                                           Pool::MultiPoolTemplate(MarkedTemplate("Blue", 2), 50, false)},
                                          1, true));
    ASSERT_EQ(pool->MultiPooledObjects().size(), 2u);
    // The first request takes the instance made at the start, and the other two grow the list at
    // index 1. The spawns run Red 1, Blue 2, Blue e3, Blue e4, named after the template and not
    // after the pool.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pool->GetMultiPooledObjectByIndex(1, PooledObjectSettings())->GetComponent<Marker>()->id,
                  2);
    EXPECT_EQ(pool->MultiPooledObjects()[1].size(), 3u);
    EXPECT_EQ(pool->MultiPooledObjects()[1][2]->Name(), "Blue e4");
    // An index past the end or below zero gives null. Growth being on does not change that,
    // because there is no template to make from.
    EXPECT_EQ(pool->GetMultiPooledObjectByIndex(2, PooledObjectSettings()), nullptr);
    EXPECT_EQ(pool->GetMultiPooledObjectByIndex(-3, PooledObjectSettings()), nullptr);
}

} // namespace
} // namespace Velora::PoolTesting
