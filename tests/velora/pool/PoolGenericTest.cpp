/*
 * Checks that a typed pool hands out the component belonging to the instance it hands out. The
 * pool keeps components alongside its instances, so the tests disturb the instance list by a
 * missing component, a destroyed instance, a cleanup or growth, and then compare a component's
 * owner with the list entry at the expected index. The fixture adds the pool manager first,
 * because AddPool needs one.
 */
#include "tests/velora/pool/PoolFixture.h"

namespace Velora::PoolTesting {
namespace {

class PoolGenericTest : public PoolFixture {
protected:
    PoolGenericTest() { AddManager(); }
};

// Every instance but the first carries a Marker numbered in making order.
Engine::Template FirstWithoutMarker(const std::string& name) {
    // The counter is shared so that copies of the builder go on counting from the same number.
    auto made = std::make_shared<int>(0);
    return Engine::Template{name, [made](Engine::SceneObject& root) {
                                // The test reads the old count and the id reads the new one: the
                                // first instance sees 0 and gets no Marker, the second gets Marker
                                // 2, the third Marker 3.
                                if ((*made)++ > 0)
                                    root.AddComponent<Marker>(*made);
                            }};
}

TEST_F(PoolGenericTest, HandsOutTheComponentOfTheInstanceHandedOut) {
    auto pool = PoolManager::AddPool<Marker>(PoolSettings("Coin", MarkedTemplate("Coin"), 2, true));
    for (size_t i = 0; i < 3; ++i) {
        Marker* marker = pool->GetPooledComponent(glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(&marker->GetSceneObject(), pool->PooledObjects()[i].Get());
        EXPECT_EQ(marker->GetTransform().Position().x, static_cast<float>(i));
    }
}

TEST_F(PoolGenericTest, MissingComponentIsLoggedAndTheListsStayAligned) {
    Engine::LogCapture log;
    auto pool = PoolManager::AddPool<Marker>(PoolSettings("Coin", FirstWithoutMarker("Coin"), 3, true));
    EXPECT_EQ(
        log.Count("There's no attached component of type: Velora::PoolTesting::Marker on prefab at pool "
                  "called: Coin",
                  Engine::LogLevel::Error),
        1u);
    // The first instance is still taken although it has no component to give, so the next request
    // moves on to index 1.
    EXPECT_EQ(pool->GetPooledComponent(), nullptr);
    Marker* second = pool->GetPooledComponent();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&second->GetSceneObject(), pool->PooledObjects()[1].Get());
    std::vector<int> visited;
    pool->ForEach([&](Marker& m) { visited.push_back(m.id); });
    // ForEach passes over the slot without a component, and it does visit the third instance,
    // which nobody has requested yet.
    EXPECT_EQ(visited, (std::vector<int>{2, 3}));
}

TEST_F(PoolGenericTest, DestroyedInstanceIsReplacedWithAWarningAndItsComponentInPlace) {
    auto pool = PoolManager::AddPool<Marker>(PoolSettings("Coin", MarkedTemplate("Coin", 7), 3, true));
    Engine::Destroy(*pool->PooledObjects()[1]);
    EndFrame();
    // Takes index 0, so that the next request is the one to meet the destroyed entry at index 1.
    pool->GetPooledComponent();
    Engine::LogCapture log;
    Marker* replaced = pool->GetPooledComponent();
    EXPECT_EQ(log.Count("Destroyed pool object located: Coin", Engine::LogLevel::Warning), 1u);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(&replaced->GetSceneObject(), pool->PooledObjects()[1].Get());
    EXPECT_EQ(&pool->GetPooledComponent()->GetSceneObject(), pool->PooledObjects()[2].Get());
}

TEST_F(PoolGenericTest, NullCleanupKeepsComponentsAligned) {
    auto pool = PoolManager::AddPool<Marker>(PoolSettings("Coin", FirstWithoutMarker("Coin"), 3, true));
    Engine::Destroy(*pool->PooledObjects()[0]);
    EndFrame();
    // The lists shrink from three slots to two. If the component list kept its empty first slot,
    // the request below would answer null for an instance that has a Marker.
    pool->DeleteAllNullRefsInSpawnedObjects();
    Marker* first = pool->GetPooledComponent();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->GetSceneObject(), pool->PooledObjects()[0].Get());
}

TEST_F(PoolGenericTest, GetPooledComponentsTakesFreeOnesThenMakesMoreWhateverTheGrowthFlag) {
    struct Case {
        int amount;
        size_t made;
    };
    // One of the three instances is made busy, which leaves two free. Asking for 5 takes those two
    // and makes 3 more, even with growth off.
    const Case cases[] = {{0, 0}, {2, 0}, {5, 3}};
    int round = 0;
    for (const Case& c : cases) {
        auto pool = PoolManager::AddPool<Marker>(
            PoolSettings("Coin" + std::to_string(round++), MarkedTemplate("Coin"), 3, false));
        pool->PooledObjects()[0]->SetActive(true);
        const std::vector<Marker*> markers = pool->GetPooledComponents(c.amount);
        ASSERT_EQ(markers.size(), static_cast<size_t>(c.amount));
        EXPECT_EQ(pool->PooledObjects().size(), 3u + c.made);
        for (size_t i = 0; i < markers.size(); ++i) {
            // Index 0 is the busy instance, so the answers start at index 1.
            EXPECT_EQ(&markers[i]->GetSceneObject(), pool->PooledObjects()[i + 1].Get()) << c.amount;
            EXPECT_TRUE(markers[i]->GetSceneObject().ActiveSelf());
        }
        // The " e" in a name marks an instance made beyond the initial fill.
        if (c.made > 0) {
            EXPECT_NE(pool->PooledObjects().back()->Name().find(" e"), std::string::npos);
        }
    }
}

TEST_F(PoolGenericTest, MultiTypeComponentsFollowTheirTemplate) {
    auto pool = PoolManager::AddPool<Marker>(
        PoolSettings("Fish",
                     {Pool::MultiPoolTemplate(MarkedTemplate("Red", 1), 50, false),
                      Pool::MultiPoolTemplate(MarkedTemplate("Blue", 2), 50, false)},
                     1, true));
    // The template at index 1 starts with one instance, so the second and third requests grow the
    // pool and must still yield id 2.
    for (int i = 0; i < 3; ++i) {
        Marker* blue = pool->GetPooledComponentMultiType(PooledObjectSettings(), 1);
        ASSERT_NE(blue, nullptr);
        EXPECT_EQ(blue->id, 2);
        EXPECT_EQ(&blue->GetSceneObject(), pool->MultiPooledObjects()[1][static_cast<size_t>(i)].Get());
    }
    pool->Clear();
    // Once cleared, the multi-type request gives none, although growth is on and the template is
    // set.
    EXPECT_EQ(pool->GetPooledComponentMultiType(PooledObjectSettings(), 0), nullptr);
}

} // namespace
} // namespace Velora::PoolTesting
