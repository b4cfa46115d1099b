/*
 * Turns the demo world into a picture. Init builds the meshes and samples both boat paths once;
 * Draw needs them, so it may run only after Init has returned true. Each frame goes sea, ribbons,
 * meshes, then the interface on top. Moving objects are placed by their scene transforms, while
 * the ribbon ahead of the boat comes from the path at the given seconds, so that time must match
 * the scene's clock for the ribbon to start at the boat.
 */
#include "apps/desktop/DemoView.h"

#include "apps/desktop/DemoMeshes.h"
#include "engine/math/MathUtils.h"
#include "engine/scene/Transform.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

using Engine::Color;

namespace {

constexpr Color SKY_CLEAR{0.05f, 0.55f, 0.66f, 1.0f};
constexpr float CAMERA_PITCH = 60.0f;
constexpr float CAMERA_FOV = 40.0f;
constexpr float CAMERA_DISTANCE = 31.0f;

// Projects a world point to pixels counted from the bottom left, with y upwards: the middle of the
// view on a 1080 by 1920 screen gives 540, 960. The lower bound on w avoids a division by zero,
// but a point behind the camera still gets no meaningful place.
glm::vec2 ToScreen(const Engine::CameraMatrices& camera, glm::vec3 world, glm::ivec2 screen) {
    const glm::vec4 clip = camera.ViewProjection() * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / std::max(clip.w, 1e-4f);
    return (ndc * 0.5f + 0.5f) * glm::vec2(screen);
}

// Green when there is plenty of time, through yellow, to red near the end.
Color CountdownColour(float remaining) {
    const Color green{0.3f, 0.85f, 0.35f, 1.0f};
    const Color yellow{1.0f, 0.85f, 0.2f, 1.0f};
    const Color red{0.95f, 0.25f, 0.2f, 1.0f};
    // Each half of the range is stretched to 0..1 for its own blend: 0.75 gives an even mix of
    // yellow and green, 0.25 one of red and yellow. Both halves meet at yellow, so the colour does
    // not jump at 0.5.
    return remaining > 0.5f ? glm::mix(yellow, green, (remaining - 0.5f) * 2.0f)
                            : glm::mix(red, yellow, remaining * 2.0f);
}

} // namespace

bool DemoView::Init(Engine::ShaderDialect dialect) {
    if (!renderer.Init(dialect, Engine::Gles2Renderer::DEFAULT_FONT))
        return false;
    const Color white{0.98f, 0.97f, 0.94f, 1.0f};
    boat = std::make_unique<Engine::GlMesh>(
        DemoMeshes::Boat(white, {1.0f, 0.58f, 0.26f, 1.0f}, white, {1.0f, 0.45f, 0.15f, 1.0f}));
    patrolBoat = std::make_unique<Engine::GlMesh>(
        DemoMeshes::Boat({0.55f, 0.1f, 0.1f, 1.0f}, {0.75f, 0.2f, 0.18f, 1.0f}, {0.9f, 0.88f, 0.85f, 1.0f},
                         {1.0f, 0.82f, 0.1f, 1.0f}));
    coin = std::make_unique<Engine::GlMesh>(DemoMeshes::Coin());
    swimmer = std::make_unique<Engine::GlMesh>(DemoMeshes::Swimmer({0.2f, 0.55f, 1.0f, 1.0f}));
    // The seed goes up by one per rock, so each is built from a different one. The meshes keep the
    // order of ROCKS, which Draw relies on to pair them by index.
    uint32_t seed = 11;
    for (const glm::vec4& rock : DemoWorld::ROCKS)
        rocks.push_back(std::make_unique<Engine::GlMesh>(DemoMeshes::Rock(rock.w, seed++)));
    constexpr int samples = 96;
    // Running up to and including the last sample gives 97 points, the last back at the first,
    // which closes the line. The small lift keeps it above the water plane.
    for (int i = 0; i <= samples; ++i) {
        const float s = static_cast<float>(i) / samples;
        loop.push_back(DemoWorld::SailPath(s * DemoWorld::SAIL_PERIOD) + glm::vec3(0.0f, 0.05f, 0.0f));
        route.push_back(DemoWorld::PatrolPath(s * DemoWorld::PATROL_PERIOD) + glm::vec3(0.0f, 0.05f, 0.0f));
    }
    return true;
}

void DemoView::Draw(glm::ivec2 screen, const DemoWorld& world, float seconds) {
    // The height is held to at least 1 so that a screen of zero height does not divide by zero.
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(std::max(screen.y, 1));
    const glm::quat rotation = Engine::Math::Euler(CAMERA_PITCH, 0.0f, 0.0f);
    // Steps back from the world origin along the view direction, so a change of pitch swings the
    // eye round the origin at the same distance.
    const glm::vec3 eye = -(rotation * glm::vec3(0.0f, 0.0f, 1.0f)) * CAMERA_DISTANCE;
    const auto camera =
        Engine::CameraMatrices::FromTransform(eye, rotation, CAMERA_FOV, aspect, 0.5f, 120.0f);

    renderer.BeginFrame(screen, SKY_CLEAR);
    renderer.Sea().Draw(camera, light, seconds);

    // The drawn path: its faint copy round the whole loop and the stretch still ahead of the boat.
    Engine::RibbonStyle faint{0.32f, {1.0f, 1.0f, 1.0f, 0.28f}, 0.0f, 0.0f, 0.6f};
    renderer.Ribbons().Add(loop, faint);
    // The vector is a member so that its storage is reused from frame to frame.
    ahead.clear();
    // 41 points 0.15 seconds apart reach 6 seconds ahead, 0.3 of a 20-second lap.
    for (int i = 0; i <= 40; ++i)
        ahead.push_back(DemoWorld::SailPath(seconds + 0.15f * static_cast<float>(i)) +
                        glm::vec3(0.0f, 0.05f, 0.0f));
    renderer.Ribbons().Add(ahead, {0.36f, {1.0f, 1.0f, 1.0f, 0.85f}, 0.0f, 0.0f, 0.5f});
    renderer.Ribbons().Add(route, {0.14f, {0.15f, 0.1f, 0.1f, 0.55f}, 0.35f, 0.25f, 0.3f});
    renderer.Ribbons().Flush(camera);

    auto& meshes = renderer.Meshes();
    meshes.Begin(camera, light);
    const Color plain{1.0f};
    // An object whose reference gives null is skipped; the rocks below have no scene object and
    // are drawn regardless.
    if (const auto* b = world.boat.Get())
        meshes.Draw(*boat, b->GetTransform().LocalToWorldMatrix(), plain);
    // The scale is applied on the mesh's side of the matrix, so the boat grows about its own
    // origin and stays on its path.
    if (const auto* p = world.patrol.Get())
        meshes.Draw(*patrolBoat, glm::scale(p->GetTransform().LocalToWorldMatrix(), glm::vec3(1.25f)), plain);
    if (const auto* c = world.coin.Get())
        meshes.Draw(*coin, c->GetTransform().LocalToWorldMatrix(), plain);
    if (const auto* s = world.swimmer.Get()) {
        // The swimmer has no component to move it, so its bob is added to the drawn matrix alone
        // and its transform stays put.
        const float bob = 0.04f * std::sin(seconds * 2.0f);
        meshes.Draw(*swimmer, glm::translate(s->GetTransform().LocalToWorldMatrix(), {0.0f, bob, 0.0f}),
                    plain);
    }
    for (size_t i = 0; i < rocks.size(); ++i) {
        // The fourth value is the radius already built into the mesh, so only the position is used
        // here.
        const glm::vec4 r = DemoWorld::ROCKS[i];
        meshes.Draw(*rocks[i], glm::translate(glm::mat4(1.0f), glm::vec3(r)), plain);
    }
    meshes.End();

    DrawInterface(screen, camera, seconds);
}

void DemoView::DrawInterface(glm::ivec2 screen, const Engine::CameraMatrices& camera, float seconds) {
    auto& ui = renderer.Screen();
    const glm::vec2 size(screen);
    // Interface sizes are written for a screen 1080 wide and scale with the width alone: at 540
    // the 96-unit ring is 48 pixels.
    const float s = size.x / 1080.0f;
    ui.Begin(screen);

    // The swimmer's countdown ring floats above it.
    const float remaining =
        std::clamp(1.0f - std::fmod(seconds, DemoWorld::COUNTDOWN) / DemoWorld::COUNTDOWN, 0.0f, 1.0f);
    const glm::vec2 ringCentre = ToScreen(camera, DemoWorld::SWIMMER + glm::vec3(0.0f, 1.1f, 0.0f), screen);
    const float ring = 96.0f * s;
    const glm::vec2 ringMin = ringCentre - glm::vec2(ring * 0.5f);
    Engine::QuadStyle disc;
    disc.color = {0.05f, 0.15f, 0.25f, 0.45f};
    disc.cornerRadius = ring * 0.5f;
    ui.DrawRect(ringMin, {ring, ring}, disc);
    Engine::QuadStyle sweep = disc;
    sweep.color = CountdownColour(remaining);
    sweep.ringThickness = 14.0f * s;
    sweep.fill = Engine::QuadStyle::Fill::Radial360;
    // The share falls from 1 to 0 over the countdown and then starts again: 15 seconds in, 3 of 12
    // have gone and 0.75 of the ring is left.
    sweep.fillAmount = remaining;
    ui.DrawRect(ringMin, {ring, ring}, sweep);

    // Title panel, fading in as a group.
    ui.PushGroupAlpha(std::min(1.0f, seconds * 2.0f));
    const glm::vec2 panelSize{size.x * 0.74f, 170.0f * s};
    // Since y runs upwards, the panel hangs from the top edge by subtracting its height and the
    // margin.
    const glm::vec2 panelMin{(size.x - panelSize.x) * 0.5f, size.y - panelSize.y - 70.0f * s};
    Engine::QuadStyle panel;
    panel.color = {0.04f, 0.22f, 0.36f, 0.72f};
    panel.cornerRadius = 48.0f * s;
    ui.DrawRect(panelMin, panelSize, panel);
    Engine::QuadStyle frame = panel;
    frame.color = {1.0f, 1.0f, 1.0f, 0.85f};
    frame.ringThickness = 5.0f * s;
    ui.DrawRect(panelMin, panelSize, frame);
    Engine::TextStyle title;
    title.size = 96.0f * s;
    title.outline = 4.0f * s;
    title.outlineColor = {0.03f, 0.15f, 0.25f, 1.0f};
    title.shadowOffset = {0.0f, -6.0f * s};
    title.shadowColor = {0.0f, 0.05f, 0.1f, 0.5f};
    title.pivot = {0.5f, 0.5f};
    ui.DrawText("Tidewatch", panelMin + panelSize * 0.5f, title);
    // Closes the group opened before the panel, which reaches full strength after half a second;
    // without this the progress bar would fade too.
    ui.PopGroupAlpha();

    // Progress bar along the bottom: a horizontal fill inside a pill.
    const glm::vec2 barSize{size.x * 0.6f, 44.0f * s};
    const glm::vec2 barMin{(size.x - barSize.x) * 0.5f, 120.0f * s};
    Engine::QuadStyle track;
    track.color = {0.04f, 0.22f, 0.36f, 0.6f};
    track.cornerRadius = barSize.y * 0.5f;
    ui.DrawRect(barMin, barSize, track);
    Engine::QuadStyle bar = track;
    bar.color = {1.0f, 0.78f, 0.2f, 1.0f};
    bar.fill = Engine::QuadStyle::Fill::Horizontal;
    // Starts at 0.4 and gains one full bar per lap, so it first wraps to empty at 12 seconds.
    bar.fillAmount = std::fmod(0.4f + seconds / DemoWorld::SAIL_PERIOD, 1.0f);
    // Moving in by 6 units and shrinking by 12 leaves an even border of track on all sides.
    ui.DrawRect(barMin + glm::vec2(6.0f * s), barSize - glm::vec2(12.0f * s), bar);
    Engine::TextStyle label;
    label.size = 40.0f * s;
    label.shadowOffset = {0.0f, -3.0f * s};
    label.pivot = {0.5f, 0.0f};
    ui.DrawText("Level 1", {size.x * 0.5f, barMin.y + barSize.y + 16.0f * s}, label);
    ui.End();
}
