/*
 * Makes cases that ease a graphic's colour or just its alpha, by handing PropertyTweenCase a
 * getter that is read once for the start value and a setter that is called on every step.
 */
#include "velora/tween/GraphicTweenCases.h"

#include "engine/ui/Graphic.h"
#include "velora/tween/PropertyTweenCase.h"

namespace Velora {

namespace {

using Engine::Color;
using Engine::Graphic;

Color GetColor(const Graphic& g) {
    return g.GetColor();
}
void SetColor(Graphic& g, const Color& c) {
    g.SetColor(c);
}
float GetAlpha(const Graphic& g) {
    return g.GetColor().w;
}
void SetAlpha(Graphic& g, const float& alpha) {
    // The colour is read afresh on each step, so a tint set between two steps survives the fade. A
    // colour case running on the same graphic also writes alpha, and whichever of the two writes
    // last wins.
    Color c = g.GetColor();
    c.w = alpha;
    g.SetColor(c);
}

} // namespace

std::shared_ptr<TweenCase> GraphicTweenCases::DOColor(Graphic& target, const Color& resultValue, float time,
                                                      float delay, bool unscaledTime,
                                                      UpdateMethod tweenType) {
    return PropertyTweenCase<Graphic, Color>::Start(target, resultValue, time, delay, unscaledTime, tweenType,
                                                    GetColor, SetColor);
}

std::shared_ptr<TweenCase> GraphicTweenCases::DOFade(Graphic& target, float resultValue, float time,
                                                     float delay, bool unscaledTime, UpdateMethod tweenType) {
    return PropertyTweenCase<Graphic, float>::Start(target, resultValue, time, delay, unscaledTime, tweenType,
                                                    GetAlpha, SetAlpha);
}

} // namespace Velora
