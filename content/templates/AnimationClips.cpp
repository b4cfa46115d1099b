/*
 * Builds clips whose poses are computed from the clip's time as a fraction from 0 to 1, with no
 * stored keyframes. Each factory binds its numbers into a pose function and hands it to Make,
 * whose wrapper finds the object to pose on every sample and then writes its transform. A pose
 * depends on the time alone and keeps nothing between samples. Looping poses use whole turns, so
 * their end meets their start. Each clip writes just some of position, rotation and scale, and
 * what it leaves out keeps the value an earlier clip gave it.
 */
#include "content/templates/AnimationClips.h"

#include "engine/math/MathUtils.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace Velora::Tidewatch::Content::AnimationClips {

namespace {
constexpr float TWO_PI = 6.2831855f;

using Pose = std::function<void(Engine::Transform&, float)>;

// Searches direct children only and takes the first with the name; a deeper descendant is not
// found.
Engine::Transform* Target(Engine::Transform& animated, const std::string& child) {
    if (child.empty())
        return &animated;
    for (Engine::Transform* c : animated.Children())
        if (c->GetSceneObject().Name() == child)
            return c;
    return nullptr;
}

std::shared_ptr<const Engine::AnimationClip> Make(std::string name, float seconds, bool loop,
                                                  std::string child, Pose pose) {
    return std::make_shared<const Engine::AnimationClip>(
        std::move(name), seconds, loop,
        [child = std::move(child), pose = std::move(pose)](Engine::Transform& animated, float t) {
            // The child is looked up on each sample, so one clip can serve many objects. If the
            // name is missing, the sample does nothing.
            if (Engine::Transform* target = Target(animated, child))
                pose(*target, t);
        });
}

// Changes the local height alone, so the object keeps its sideways placement under its parent.
void SetHeight(Engine::Transform& t, float y) {
    glm::vec3 p = t.LocalPosition();
    p.y = y;
    t.SetLocalPosition(p);
}
} // namespace

std::shared_ptr<const Engine::AnimationClip> Bobbing(std::string name, float height, float amplitude,
                                                     float seconds, std::string child) {
    return Make(std::move(name), seconds, true, std::move(child),
                [height, amplitude](Engine::Transform& t, float n) {
                    SetHeight(t, height + amplitude * std::sin(TWO_PI * n));
                    // The rocking runs one radian ahead of the bob, so the tilt and the height do
                    // not peak together. At time 0 the tilt is already about 3.4 degrees.
                    t.SetLocalRotation(Engine::Math::Euler(4.0f * std::sin(TWO_PI * n + 1.0f), 0.0f, 0.0f));
                    // Restores full size in case a shrinking clip such as Sinking, which ends at
                    // 0.6, posed the same object before.
                    t.SetLocalScale(glm::vec3(1.0f));
                });
}

std::shared_ptr<const Engine::AnimationClip> Spinning(std::string name, float height, float seconds,
                                                      std::string child) {
    return Make(std::move(name), seconds, true, std::move(child), [height](Engine::Transform& t, float n) {
        SetHeight(t, height + 0.05f * std::sin(TWO_PI * n));
        // One full turn per loop: 360 degrees at the end is the same pose as 0 at the start.
        t.SetLocalRotation(Engine::Math::Euler(0.0f, 360.0f * n, 0.0f));
        t.SetLocalScale(glm::vec3(1.0f));
    });
}

std::shared_ptr<const Engine::AnimationClip> PulsingIn(std::string name, Engine::Color colour, float size,
                                                       float amplitude, float seconds, std::string child) {
    return Make(std::move(name), seconds, true, std::move(child),
                [colour, size, amplitude](Engine::Transform& t, float n) {
                    // The scale is lowest at three quarters of the loop, size - amplitude, so an
                    // amplitude above size would turn the mesh inside out.
                    t.SetLocalScale(glm::vec3(size + amplitude * std::sin(TWO_PI * n)));
                    // An object without a MeshRenderer still pulses, just without the colour.
                    if (auto* mesh = t.GetSceneObject().GetComponent<Engine::MeshRenderer>())
                        mesh->SetColorOverride(Engine::Material::COLOR_PROPERTY, colour);
                });
}

std::shared_ptr<const Engine::AnimationClip> Sinking(std::string name, float height, float depth,
                                                     float seconds, std::string child) {
    return Make(std::move(name), seconds, false, std::move(child),
                [height, depth](Engine::Transform& t, float n) {
                    // Depth is measured below zero, not below the starting height: from height 0.5
                    // to depth 1 the path runs 0.5, -0.25, -1.
                    SetHeight(t, height - (height + depth) * n);
                    t.SetLocalRotation(Engine::Math::Euler(0.0f, 0.0f, 35.0f * n));
                    t.SetLocalScale(glm::vec3(1.0f - 0.4f * n));
                });
}

std::shared_ptr<const Engine::AnimationClip> Foundering(std::string name, float depth, float seconds,
                                                        std::string child) {
    return Make(std::move(name), seconds, false, std::move(child), [depth](Engine::Transform& t, float n) {
        // Knocked up and over by the blow in the first tenth, then going down slowly at first and faster
        // as the bow rises.
        const float jolt = n < 0.1f ? std::sin(n * 10.0f * std::numbers::pi_v<float>) : 0.0f;
        // The square gives the slow start: halfway through, the boat has gone down a quarter of
        // the depth. The path starts at height 0, so the posed object should rest there.
        SetHeight(t, 0.12f * jolt - depth * n * n);
        t.SetLocalRotation(Engine::Math::Euler(-28.0f * n, 0.0f, 14.0f * jolt + 18.0f * n));
        t.SetLocalScale(glm::vec3(1.0f));
    });
}

std::shared_ptr<const Engine::AnimationClip> RisingAway(std::string name, float height, float rise,
                                                        float seconds, std::string child) {
    return Make(std::move(name), seconds, false, std::move(child),
                [height, rise](Engine::Transform& t, float n) {
                    SetHeight(t, height + rise * n);
                    // Reaches scale 0 exactly at the end, so the object stays invisible if the
                    // last pose is held.
                    t.SetLocalScale(glm::vec3(1.0f - n));
                });
}

std::shared_ptr<const Engine::AnimationClip> SwellingOut(std::string name, Engine::Color colour, float from,
                                                         float to, float seconds, std::string child) {
    return Make(
        std::move(name), seconds, false, std::move(child), [colour, from, to](Engine::Transform& t, float n) {
            // The size jumps to 0 on the final sample, so a held last pose does not leave a
            // swollen mesh behind.
            t.SetLocalScale(glm::vec3(n >= 1.0f ? 0.0f : from + (to - from) * n));
            // Only the alpha fades, in a straight line from the colour's own alpha: 0.8 becomes
            // 0.4 halfway.
            if (auto* mesh = t.GetSceneObject().GetComponent<Engine::MeshRenderer>())
                mesh->SetColorOverride(Engine::Material::COLOR_PROPERTY,
                                       Engine::Color(colour.x, colour.y, colour.z, colour.w * (1.0f - n)));
        });
}

std::shared_ptr<const Engine::AnimationClip> Hidden(std::string name, std::string child) {
    // The pose ignores the time, so the length of one second has no visible effect.
    return Make(std::move(name), 1.0f, true, std::move(child),
                [](Engine::Transform& t, float) { t.SetLocalScale(glm::vec3(0.0f)); });
}

} // namespace Velora::Tidewatch::Content::AnimationClips
