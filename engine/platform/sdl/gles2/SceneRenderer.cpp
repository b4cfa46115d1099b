/*
 * Draws a whole frame from the live scene. Draw first renders the cameras that target textures,
 * then collects the canvases, draws the world through the main camera and paints the screen images
 * over it. CollectRenderers sorts visible renderers into per-kind lists that the later DrawWorld
 * steps read in the same frame; camera and stats are shared between them. CompilePending runs
 * apart from that: called repeatedly after Init, it draws a small sample of one pass a call, so
 * that shaders are built before a frame needs them.
 */
#include "engine/platform/sdl/gles2/SceneRenderer.h"

#include "engine/platform/sdl/gles2/SpritePainter.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>

namespace Engine {

namespace {

// The steps of a warm-up round, in the order a frame draws them: one pass in one of its states each, so
// that no step holds a frame of the loading screen much longer than the slowest shader takes.
enum class WarmPass {
    Sea,
    Ribbons,
    FlatShapes,
    DepthTestedShapes,
    OpaqueMeshes,
    TransparentMeshes,
    AdditiveMeshes,
    Screen
};
// Must equal the number of WarmPass entries, since CompilePending takes the step modulo this value
// and WarmUp casts the result to WarmPass.
constexpr int PASSES_TO_WARM = 8;
static_assert(SceneRenderer::WARM_UP_STEPS % PASSES_TO_WARM == 0, "every round warms every pass");

// Meshes no renderer has drawn for this many frames may have gone; their GPU copies are checked then.
constexpr uint64_t CACHE_SWEEP_FRAMES = 600;

Color MaterialColor(const Renderer& renderer) {
    const auto& material = renderer.SharedMaterial();
    return material ? material->GetColor() : Color(1.0f);
}

BlendMode MaterialBlend(const Renderer& renderer) {
    const auto& material = renderer.SharedMaterial();
    return material ? material->Blend() : BlendMode::Opaque;
}

// How far in front of the camera a world point lies.
float ViewDepth(const CameraMatrices& camera, const glm::mat4& model) {
    // model[3] is the matrix's translation, so depth is measured at the object's origin, whatever
    // its extent.
    return (camera.view * model[3]).z;
}

} // namespace

bool SceneRenderer::Init(ShaderDialect dialect, const std::string& fontPath, const SeaStyle& sea) {
    shapes.Init(dialect);
    ribbonRenderers.reserve(64);
    spriteRenderers.reserve(64);
    particleSystems.reserve(64);
    opaqueDraws.reserve(256);
    blendedDraws.reserve(64);
    points.reserve(256);
    return passes.Init(dialect, fontPath, sea);
}

// Runs one step a call and returns true whenever it did one, the last included. Steps map to
// passes by remainder, so with more than one round step 9 is Ribbons again, like step 1.
bool SceneRenderer::CompilePending() {
    if (IsWarm())
        return false;
    WarmUp(warmUpStep % PASSES_TO_WARM);
    if (++warmUpStep == WARM_UP_STEPS)
        Log::Info("[Renderer]: every shader is compiled, " + std::to_string(frames) + " frames after start");
    return true;
}

// Draws real geometry instead of only building programs, because a driver may finish compiling a
// shader at its first draw in a given blend and target state. The camera sits 5 above the origin
// and looks down at samples that lie at height 0.
void SceneRenderer::WarmUp(int pass) {
    constexpr glm::ivec2 SIZE{16, 16};
    const CameraMatrices view = CameraMatrices::FromTransform(
        {0.0f, 5.0f, 0.0f}, Math::Euler(90.0f, 0.0f, 0.0f), 60.0f, 1.0f, 0.3f, 100.0f);
    QuadStyle style;
    style.cornerRadius = 0.5f;
    passes.BeginFrame(SIZE, clearColor);
    switch (static_cast<WarmPass>(pass)) {
    case WarmPass::Sea:
        passes.Sea().Draw(view, light, 0.0f);
        break;
    case WarmPass::Ribbons: {
        const glm::vec3 line[2] = {{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
        passes.Ribbons().Add(line, {});
        passes.Ribbons().Flush(view);
        break;
    }
    case WarmPass::FlatShapes:
    case WarmPass::DepthTestedShapes:
        shapes.Begin(view, SIZE);
        shapes.AddQuad({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, style);
        shapes.Flush(static_cast<WarmPass>(pass) == WarmPass::DepthTestedShapes);
        break;
    case WarmPass::OpaqueMeshes:
    case WarmPass::TransparentMeshes:
    case WarmPass::AdditiveMeshes: {
        static constexpr BlendMode MODES[] = {BlendMode::Opaque, BlendMode::Transparent, BlendMode::Additive};
        FlatMeshData triangle;
        // Seen from the camera above, the corners run clockwise, the winding LitMeshPass treats as
        // front, so the triangle is not culled.
        triangle.AddTriangle({-1.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, -1.0f}, Color(1.0f));
        // Gone at the end of this step while the pass may still hold its address; Begin clears
        // lastMesh, so a later mesh at the same address is bound afresh.
        const GlMesh mesh(triangle);
        LitMeshPass& meshes = passes.Meshes();
        meshes.Begin(view, light);
        // MODES follows the order of the three mesh entries in WarmPass: AdditiveMeshes is two
        // after OpaqueMeshes and picks MODES[2].
        meshes.SetBlend(MODES[pass - static_cast<int>(WarmPass::OpaqueMeshes)]);
        meshes.Draw(mesh, glm::mat4(1.0f), Color(1.0f));
        meshes.End();
        if (static_cast<WarmPass>(pass) == WarmPass::OpaqueMeshes) {
            // Cameras drawing into render textures draw opaque meshes into targets of another format.
            GLint screenFramebuffer = 0;
            // Asked for instead of taken as 0, since some platforms give the window a framebuffer
            // of their own.
            Gl().GetIntegerv(GL_FRAMEBUFFER_BINDING, &screenFramebuffer);
            const GlRenderTarget& target = WarmTarget();
            target.Bind();
            Gl().DepthMask(GL_TRUE);
            Gl().Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            meshes.Begin(view, light);
            meshes.Draw(mesh, glm::mat4(1.0f), Color(1.0f));
            meshes.End();
            Gl().BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer));
            // The viewport is not part of a framebuffer's state, so binding the old one does not
            // bring it back.
            Gl().Viewport(0, 0, SIZE.x, SIZE.y);
        }
        break;
    }
    case WarmPass::Screen: {
        ScreenBatch& screen = passes.Screen();
        screen.Begin(SIZE);
        screen.DrawRect({0.0f, 0.0f}, {8.0f, 8.0f}, style);
        // A shape only the full shader draws, and a box big enough to be drawn as its frame and its flat
        // inside, opaque and then see-through.
        QuadStyle star = style;
        star.form = QuadStyle::Form::Star;
        screen.DrawRect({0.0f, 0.0f}, {8.0f, 8.0f}, star);
        QuadStyle big = style;
        screen.DrawRect({0.0f, 0.0f}, glm::vec2(2.0f * ScreenBatch::MIN_SPLIT_INSIDE), big);
        big.color.w = 0.5f;
        screen.DrawRect({0.0f, 0.0f}, glm::vec2(2.0f * ScreenBatch::MIN_SPLIT_INSIDE), big);
        screen.DrawText("Tidewatch", {0.0f, 0.0f}, {});
        // Textures whose sides are powers of two take other sampling code than the rest.
        screen.DrawTexture({4.0f, 4.0f}, {4.0f, 0.0f}, {0.0f, 4.0f}, WarmTarget().Texture(), Color(1.0f));
        if (!oddWarmTarget)
            oddWarmTarget = std::make_unique<GlRenderTarget>(glm::ivec2(12, 20), true);
        screen.DrawTexture({12.0f, 4.0f}, {4.0f, 0.0f}, {0.0f, 4.0f}, oddWarmTarget->Texture(), Color(1.0f));
        screen.End();
        break;
    }
    }
}

// Made on first use and then kept, so the opaque mesh step and the screen step share one target.
const GlRenderTarget& SceneRenderer::WarmTarget() {
    if (!warmTarget)
        warmTarget = std::make_unique<GlRenderTarget>(glm::ivec2(16, 16), true);
    return *warmTarget;
}

// The lambda holds its own share of the font, so text can be measured for as long as the function
// stays set. With no font the current measure function is left in place.
void SceneRenderer::UseFontMetricsForText() const {
    if (std::shared_ptr<const FontAtlas> font = passes.Font())
        Text::SetMeasureFunction(
            [font](std::string_view text, float size) { return font->MeasureString(text, size); });
}

// The order matters: render textures are filled before the screen images that may show them, and
// Collect runs before HidesWorld, PaintWorld and PaintScreen ask the canvases about this frame.
// Without a Runtime the frame is only begun, with nothing drawn into it.
void SceneRenderer::Draw(glm::ivec2 screenSize, float seconds) {
    stats = {};
    ++frames;
    if (Runtime::Current() == nullptr) {
        passes.BeginFrame(screenSize, clearColor);
        return;
    }
    DrawTextureCameras();
    canvases.Collect(screenSize, sprites);
    const Engine::Camera* main = Engine::Camera::Main();
    if (main != nullptr) {
        camera = CameraMatrices::FromMatrices(main->ViewMatrix(), main->ProjectionMatrix());
        mainCullingMask = main->CullingMask();
        stats.worldHidden = canvases.HidesWorld();
    }
    // A sea that paints every pixel leaves no colour to clear.
    const bool seaFills =
        main != nullptr && !stats.worldHidden && passes.Sea().FillsView(camera.ViewProjection());
    passes.BeginFrame(screenSize, clearColor, !seaFills);
    if (main != nullptr) {
        stats.hadCamera = true;
        // A world under a cover is drawn into one pixel the cover paints over: its meshes upload and the
        // driver builds what its states need behind a loading screen, not in the frame that reveals it,
        // and its pixels cost nothing.
        const GlFunctions& gl = Gl();
        if (stats.worldHidden) {
            // Comes after BeginFrame because glClear obeys the scissor too and would otherwise
            // clear only this pixel.
            gl.Enable(GL_SCISSOR_TEST);
            gl.Scissor(0, 0, 1, 1);
        }
        DrawWorld(screenSize, seconds);
        if (stats.worldHidden)
            gl.Disable(GL_SCISSOR_TEST);
    }
    ScreenBatch& screen = passes.Screen();
    screen.Begin(screenSize);
    canvases.PaintScreen(screen, sprites, renderTargets, stats.screenImages, stats.texts);
    screen.End();
    if (frames % CACHE_SWEEP_FRAMES == 0)
        meshCache.DropExpired();
    stats.cachedMeshes = meshCache.Size();
}

// Cameras whose TargetTexture yields a target draw meshes alone: no sea, ribbons, sprites or
// particles. Meshes go in renderer order with the opaque state Begin sets, whatever blend their
// material names, and are not counted in stats.
void SceneRenderer::DrawTextureCameras() {
    renderTargets.DropExpired();
    const GlFunctions& gl = Gl();
    GLint screenFramebuffer = 0;
    bool drew = false;
    LitMeshPass& meshes = passes.Meshes();
    for (const Camera* eye : Camera::AllCameras()) {
        const GlRenderTarget* target = renderTargets.Get(eye->TargetTexture());
        if (target == nullptr)
            continue;
        // Read once, before the first Bind replaces it; with no target drawn, nothing is read or
        // restored.
        if (!drew)
            gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &screenFramebuffer);
        drew = true;
        target->Bind();
        const Color background = eye->BackgroundColor();
        gl.ClearColor(background.x, background.y, background.z, background.w);
        gl.DepthMask(GL_TRUE);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const LayerMask mask = eye->CullingMask();
        meshes.Begin(CameraMatrices::FromMatrices(eye->ViewMatrix(), eye->ProjectionMatrix()), light);
        for (Renderer* renderer : Renderer::AllRenderers()) {
            if (!renderer->IsVisible() || !mask.Contains(renderer->GetSceneObject().Layer()))
                continue;
            const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
            const GlMesh* mesh = meshRenderer != nullptr ? meshCache.Get(meshRenderer->GetMesh()) : nullptr;
            if (mesh != nullptr)
                meshes.Draw(*mesh, renderer->GetTransform().LocalToWorldMatrix(),
                            meshRenderer->EffectiveColor());
        }
        meshes.End();
    }
    if (drew)
        gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer));
}

// Each layer relies on those before it. Sea, ribbons and sprites lying on the water come first;
// opaque meshes then write the depth that standing sprites, blended meshes and particles are
// tested against; world images go last, untested. shapes.Begin runs once for all its flushes,
// while the mesh pass begins again for its second round, since a shape flush in between may change
// the program and blend state.
void SceneRenderer::DrawWorld(glm::ivec2 screenSize, float seconds) {
    CollectRenderers();
    passes.Sea().Draw(camera, light, seconds);
    DrawRibbons();
    shapes.Begin(camera, screenSize);
    DrawSprites(true);
    shapes.Flush(false);
    LitMeshPass& meshes = passes.Meshes();
    meshes.Begin(camera, light);
    DrawMeshes(opaqueDraws, false);
    meshes.End();
    DrawSprites(false);
    shapes.Flush(true);
    meshes.Begin(camera, light);
    DrawMeshes(blendedDraws, true);
    meshes.End();
    DrawParticles();
    shapes.Flush(true);
    stats.worldImages = canvases.PaintWorld(shapes, sprites);
    shapes.Flush(false);
}

void SceneRenderer::CollectRenderers() {
    ribbonRenderers.clear();
    spriteRenderers.clear();
    particleSystems.clear();
    opaqueDraws.clear();
    blendedDraws.clear();
    size_t sequence = 0;
    for (Renderer* renderer : Renderer::AllRenderers()) {
        // Counted for skipped renderers too, so a sequence number is the renderer's place in
        // AllRenderers and tells apart entries that are otherwise equal.
        ++sequence;
        if (!renderer->IsVisible() || !mainCullingMask.Contains(renderer->GetSceneObject().Layer()))
            continue;
        if (dynamic_cast<TrailRenderer*>(renderer) != nullptr ||
            dynamic_cast<LineRenderer*>(renderer) != nullptr) {
            ribbonRenderers.push_back({renderer, sequence});
            continue;
        }
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            spriteRenderers.push_back(sprite);
            continue;
        }
        if (const auto* system = dynamic_cast<const ParticleSystem*>(renderer)) {
            if (system->ParticleCount() > 0)
                particleSystems.push_back(system);
            continue;
        }
        const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
        if (meshRenderer == nullptr)
            continue;
        const GlMesh* mesh = meshCache.Get(meshRenderer->GetMesh());
        if (mesh == nullptr)
            continue;
        const glm::mat4 model = renderer->GetTransform().LocalToWorldMatrix();
        // Vertex colours are multiplied in the shader by the renderer's override, else the material's colour.
        Color color = meshRenderer->EffectiveColor();
        // An opaque material with alpha 0.5 moves to the blended list, while 0.9995 counts as
        // solid and stays. Transparent and additive materials keep their blend at full alpha too.
        BlendMode blend = MaterialBlend(*renderer);
        // An opaque material ignores alpha; one faded by its renderer's colour is blended instead.
        if (blend == BlendMode::Opaque && color.w >= 0.999f)
            color.w = 1.0f;
        else if (blend == BlendMode::Opaque)
            blend = BlendMode::Transparent;
        MeshDraw draw{mesh,    model, color, blend, renderer->SortingOrder(), ViewDepth(camera, model),
                      sequence};
        (blend == BlendMode::Opaque ? opaqueDraws : blendedDraws).push_back(draw);
    }
    // Blended meshes do not write depth, so they are drawn back to front. Order 0 at depths 5 and
    // 20 with order 1 at depth 50 gives 20, 5, then 50, as sorting order outranks depth. The
    // sequence settles ties because std::sort may reorder equal entries, which could flicker.
    // Opaque draws need no sort, as the depth test resolves them.
    std::sort(blendedDraws.begin(), blendedDraws.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth)
            return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
    stats.meshes = static_cast<int>(opaqueDraws.size() + blendedDraws.size());
    stats.transparentMeshes = static_cast<int>(blendedDraws.size());
}

void SceneRenderer::DrawRibbons() {
    // Lower sorting orders first; creation order among equals.
    std::sort(ribbonRenderers.begin(), ribbonRenderers.end(), [](const RibbonDraw& a, const RibbonDraw& b) {
        if (a.renderer->SortingOrder() != b.renderer->SortingOrder())
            return a.renderer->SortingOrder() < b.renderer->SortingOrder();
        return a.sequence < b.sequence;
    });
    RibbonPass& ribbons = passes.Ribbons();
    for (const RibbonDraw& entry : ribbonRenderers) {
        const Renderer* renderer = entry.renderer;
        const Color tint = MaterialColor(*renderer);
        if (const auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
            // Oldest point first: the trail's end values are at its old end.
            RibbonStyle style;
            style.width = trail->EndWidth();
            style.endWidth = trail->StartWidth();
            style.color = trail->EndColor() * tint;
            style.endColor = trail->StartColor() * tint;
            style.edgeSoftness = 0.6f;
            ribbons.Add(trail->Positions(), style);
            ++stats.ribbons;
            continue;
        }
        // CollectRenderers lets only trails and lines into this list, so what is not a trail is a
        // line; a new kind there would need its own branch.
        const auto& line = static_cast<const LineRenderer&>(*renderer);
        points.clear();
        const glm::mat4 model =
            line.UseWorldSpace() ? glm::mat4(1.0f) : line.GetTransform().LocalToWorldMatrix();
        for (const glm::vec3& p : line.Positions())
            points.push_back(glm::vec3(model * glm::vec4(p, 1.0f)));
        // Repeating the first point closes the outline. Two points are left alone, as the closing
        // segment would run back over the only one.
        if (line.Loop() && points.size() > 2)
            points.push_back(points.front());
        RibbonStyle style;
        style.width = line.StartWidth();
        style.endWidth = line.EndWidth();
        style.color = line.StartColor() * tint;
        style.endColor = line.EndColor() * tint;
        style.edgeSoftness = 0.35f;
        if (line.Dashed()) {
            style.dashLength = line.DashLength();
            style.gapLength = line.GapLength();
        }
        ribbons.Add(points, style);
        ++stats.ribbons;
    }
    ribbons.Flush(camera);
}

// Called twice a frame, with true and then false, so each collected sprite is painted in exactly
// one of the two.
void SceneRenderer::DrawSprites(bool onWater) {
    for (const SpriteRenderer* sprite : spriteRenderers) {
        const glm::mat4 model = sprite->GetTransform().LocalToWorldMatrix();
        const glm::vec3 centre(model[3]);
        // right and up are half-extents: the matrix columns carry the scale, so a sprite 2 wide
        // scaled by 3 reaches 3 to either side.
        const glm::vec3 right = glm::vec3(model[0]) * (sprite->Size().x * 0.5f);
        const glm::vec3 up = glm::vec3(model[1]) * (sprite->Size().y * 0.5f);
        const glm::vec3 normal = Math::Normalize(glm::cross(right, up));
        // 0.7 is near the cosine of 45 degrees: a sprite tilted less than about that from flat
        // counts as lying, whichever face is up, if its centre is also below WATER_SPRITE_HEIGHT.
        const bool lying = std::abs(normal.y) > 0.7f && centre.y < WATER_SPRITE_HEIGHT;
        if (lying != onWater)
            continue;
        SpritePainter::Paint(shapes, sprites.Find(sprite->SpriteName()), centre, right, up,
                             sprite->GetColor() * MaterialColor(*sprite));
        ++(onWater ? stats.waterSprites : stats.standingSprites);
    }
}

void SceneRenderer::DrawMeshes(const std::vector<MeshDraw>& draws, bool blended) {
    LitMeshPass& meshes = passes.Meshes();
    // Matches the state Begin sets, so this must run straight after Begin. The blended list is
    // sorted by order and depth, not by mode, so transparent, additive, transparent costs three
    // SetBlend calls.
    BlendMode current = BlendMode::Opaque;
    for (const MeshDraw& draw : draws) {
        if (blended && draw.blend != current) {
            current = draw.blend;
            meshes.SetBlend(current);
        }
        meshes.Draw(*draw.mesh, draw.model, draw.color);
    }
}

void SceneRenderer::DrawParticles() {
    QuadStyle style;
    for (const ParticleSystem* system : particleSystems) {
        const bool local = system->Settings().simulationSpace == SimulationSpace::Local;
        const glm::mat4 model = local ? system->GetTransform().LocalToWorldMatrix() : glm::mat4(1.0f);
        const Color tint = MaterialColor(*system);
        const std::string& sprite = system->Settings().sprite;
        if (!sprite.empty()) {
            DrawSpriteParticles(*system, sprites.Find(sprite), model, tint);
            continue;
        }
        for (const Particle& particle : system->Particles()) {
            const glm::vec3 at(model * glm::vec4(particle.position, 1.0f));
            // A soft disc: solid in its middle, fading out by its full size.
            const float radius = particle.size * 0.5f;
            // A size of 2 gives radius 1, a core of 0.55 and a margin of 0.45 for the fade; at 40
            // pixels a unit the feather is 36 pixels. Corners rounded by the full half-side make
            // the core a disc, and the floor of 1 keeps the edge of tiny or distant particles
            // smooth.
            const float core = radius * 0.55f;
            style.color = particle.color * tint;
            style.cornerRadius = core;
            style.feather = std::max(1.0f, radius * 0.9f * shapes.PixelsPerUnit(at));
            shapes.AddBillboard(at, glm::vec2(core), style, radius - core);
            ++stats.particles;
        }
    }
}

void SceneRenderer::DrawSpriteParticles(const ParticleSystem& system, const SpriteShape& shape,
                                        const glm::mat4& model, const Color& tint) {
    // The view matrix's rows are the camera's right and up axes in world space.
    const glm::vec3 right(camera.view[0][0], camera.view[1][0], camera.view[2][0]);
    const glm::vec3 up(camera.view[0][1], camera.view[1][1], camera.view[2][1]);
    for (const Particle& particle : system.Particles()) {
        const glm::vec3 at(model * glm::vec4(particle.position, 1.0f));
        const float half = particle.size * 0.5f;
        const float turn = glm::radians(particle.rotation);
        // c and s carry the half size, so the two axes passed on are already half-extents. A
        // rotation of 90 gives c = 0 and s = half: right becomes up and up becomes minus right, a
        // quarter turn counter-clockwise on screen.
        const float c = std::cos(turn) * half;
        const float s = std::sin(turn) * half;
        SpritePainter::Paint(shapes, shape, at, right * c + up * s, up * c - right * s,
                             particle.color * tint);
        ++stats.particles;
    }
}

} // namespace Engine
