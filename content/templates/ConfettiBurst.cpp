/*
 * Plays a burst of confetti on the object's children each time it is enabled. The first run
 * records where the pieces lie; each run puts them back there, upright and opaque, before starting
 * tweens that drop, turn and fade them.
 */
#include "content/templates/ConfettiBurst.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "velora/tween/Ease.h"
#include "velora/tween/GraphicTweenCases.h"
#include "velora/tween/RectTransformTweenCases.h"
#include "velora/tween/TransformTweenCases.h"
#include "velora/tween/TweenCase.h"

#include <glm/gtc/quaternion.hpp>

namespace Velora::Tidewatch::Content {

namespace {
// The delay repeats after eight pieces, from 0 to 0.28 seconds, so a large burst takes no longer
// to start than a small one.
constexpr float STAGGER_SECONDS = 0.04f;
constexpr float FADE_SECONDS = 0.4f;
constexpr float TURN_DEGREES = 220.0f;
} // namespace

void ConfettiBurst::OnEnable() {
    const std::vector<Engine::Transform*>& pieces = GetTransform().Children();
    // Recorded once only: by a later run the pieces lie where they fell, and reading them again
    // would move the start lower each time.
    if (rest.empty())
        for (const Engine::Transform* piece : pieces)
            rest.push_back(Engine::RectTransform::Of(piece->GetSceneObject()).AnchoredPosition());
    // A child added after the first run has no recorded place and is left alone.
    for (size_t i = 0; i < pieces.size() && i < rest.size(); ++i) {
        Engine::SceneObject& piece = pieces[i]->GetSceneObject();
        const float delay = STAGGER_SECONDS * static_cast<float>(i % 8);
        const float turn = (i % 2 == 0 ? 1.0f : -1.0f) * glm::radians(TURN_DEGREES);
        Engine::RectTransform& rect = Engine::RectTransform::Of(piece);
        rect.SetAnchoredPosition(rest[i]);
        pieces[i]->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        RectTransformTweenCases::DOAnchoredPosition(rect, rest[i] - glm::vec2(0.0f, fallDistance),
                                                    fallSeconds, delay)
            ->SetEasing(Ease::Type::SineIn);
        TransformTweenCases::DOLocalRotate(piece, glm::angleAxis(turn, glm::vec3(0.0f, 0.0f, 1.0f)),
                                           fallSeconds, delay);
        if (Engine::Graphic* graphic = piece.GetComponent<Engine::Graphic>()) {
            Engine::Color colour = graphic->GetColor();
            // The last run's fade left the alpha at zero.
            colour.w = 1.0f;
            graphic->SetColor(colour);
            // Timed to end with the fall: with a fall of 1.6 seconds, an undelayed piece fades
            // from 1.2 to 1.6. Keep fallSeconds at FADE_SECONDS or more, or the delay can drop
            // below zero.
            GraphicTweenCases::DOFade(*graphic, 0.0f, FADE_SECONDS, delay + fallSeconds - FADE_SECONDS);
        }
    }
}

} // namespace Velora::Tidewatch::Content
