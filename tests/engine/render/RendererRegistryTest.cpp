/*
 * Checks the global list of renderers: which kinds are on it, in what order, and when they come
 * off. A renderer joins when it is created and stays while its object is inactive, so code that
 * walks the list has to ask whether each one is visible.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

#include "tests/engine/render/RenderFixture.h"

#include <algorithm>
#include <vector>

namespace {

using Engine::Renderer;

class RendererRegistry : public TestSupport::RenderFixture {
protected:
    // Copies the list, so a test holds a snapshot that later changes do not touch.
    static std::vector<Renderer*> Listed() {
        const auto all = Renderer::AllRenderers();
        return {all.begin(), all.end()};
    }
};

TEST_F(RendererRegistry, ListsEveryKindInCreationOrder) {
    const size_t before = Renderer::AllRenderers().size();
    Engine::SceneObject& a = Create("A");
    Renderer* mesh = &a.AddComponent<Engine::MeshRenderer>();
    Renderer* trail = &Create("B").AddComponent<Engine::TrailRenderer>();
    // Goes on A after B has its trail, so a list grouped by object would come out in a different
    // order.
    Renderer* line = &a.AddComponent<Engine::LineRenderer>();
    Renderer* sprite = &Create("C").AddComponent<Engine::SpriteRenderer>("Dot");
    Renderer* particles = &Create("D").AddComponent<Engine::ParticleSystem>();
    const std::vector<Renderer*> listed = Listed();
    // The earlier size allows for renderers that exist already; only the last five entries are
    // compared.
    ASSERT_EQ(listed.size(), before + 5);
    EXPECT_EQ(std::vector<Renderer*>(listed.end() - 5, listed.end()),
              (std::vector<Renderer*>{mesh, trail, line, sprite, particles}));
}

TEST_F(RendererRegistry, HiddenRenderersStayListedButInvisible) {
    Engine::SceneObject& object = Create();
    auto& mesh = object.AddComponent<Engine::MeshRenderer>();
    object.SetActive(false);
    const std::vector<Renderer*> listed = Listed();
    EXPECT_NE(std::find(listed.begin(), listed.end(), &mesh), listed.end());
    EXPECT_FALSE(mesh.IsVisible());
}

TEST_F(RendererRegistry, DestroyedRenderersLeaveAtTheEndOfTheFrame) {
    Engine::SceneObject& keep = Create("Keep");
    Engine::SceneObject& gone = Create("Gone");
    Renderer* kept = &keep.AddComponent<Engine::MeshRenderer>();
    Renderer* removed = &gone.AddComponent<Engine::MeshRenderer>();
    Renderer* component = &keep.AddComponent<Engine::LineRenderer>();
    Engine::Destroy(gone);
    // Destroys a single component; its object and the mesh renderer beside it stay.
    Engine::Destroy(*static_cast<Engine::Component*>(component));
    EXPECT_EQ(Listed().size(), 3u) << "destruction waits for the end of the frame";
    Tick();
    // The frame has now carried out the destruction, so the pointers to the two removed renderers
    // serve only as addresses to look for and must not be dereferenced.
    const std::vector<Renderer*> listed = Listed();
    EXPECT_NE(std::find(listed.begin(), listed.end(), kept), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), removed), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), component), listed.end());
}

} // namespace
