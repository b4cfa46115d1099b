/*
 * Checks a pool that makes its first instances inactive under a parent, hands them out activated
 * and makes more when all are in use. There is no call to give an object back: deactivating it is
 * enough for the next request to reuse it.
 */
#include "velora/pool/RuntimeGenericPool.h"
#include "tests/velora/pool/PoolFixture.h"

namespace Velora::PoolTesting {
namespace {

using RuntimeGenericPoolTest = PoolFixture;

TEST_F(RuntimeGenericPoolTest, MakesItsInitialInstancesThenGrowsWithoutLimit) {
    struct Case {
        int maxCount;
        int requests;
        size_t objects;
    };
    // The count is only the number made up front, not a limit: 0 still serves one request, and 2
    // grows to 4 objects after four requests.
    const Case cases[] = {{0, 1, 1}, {2, 2, 2}, {2, 4, 4}};
    for (const Case& c : cases) {
        Engine::SceneObject& parent = ActiveScene().CreateObject("Particles");
        RuntimeGenericPool<Marker> pool(MarkedTemplate("Spark"), c.maxCount, &parent);
        EXPECT_EQ(parent.GetTransform().ChildCount(), static_cast<size_t>(c.maxCount));
        for (size_t i = 0; i < parent.GetTransform().ChildCount(); ++i)
            EXPECT_FALSE(parent.GetTransform().GetChild(i)->GetSceneObject().ActiveSelf());
        std::vector<Marker*> handed;
        for (int i = 0; i < c.requests; ++i) {
            handed.push_back(pool.GetComponent());
            ASSERT_NE(handed.back(), nullptr);
            EXPECT_TRUE(handed.back()->GetSceneObject().ActiveSelf());
        }
        EXPECT_EQ(parent.GetTransform().ChildCount(), c.objects) << c.maxCount;
        handed.front()->GetSceneObject().SetActive(false);
        EXPECT_EQ(pool.GetComponent(), handed.front());
        Engine::Destroy(parent);
        EndFrame();
    }
}

TEST_F(RuntimeGenericPoolTest, TemplateWithoutTheComponentMakesNothing) {
    Engine::LogCapture log;
    RuntimeGenericPool<Marker> pool(Engine::Template{"Bare", [](Engine::SceneObject&) {}}, 2, nullptr);
    EXPECT_EQ(pool.GetComponent(), nullptr);
    EndFrame();
    // Counted after the frame has ended; objects made from a template without the component must
    // not stay behind in the scene.
    EXPECT_EQ(runtime.ObjectCount(), 0u);
    EXPECT_EQ(log.Count("There's no attached component of type: ", Engine::LogLevel::Error), 2u);
}

} // namespace
} // namespace Velora::PoolTesting
