/*
 * Puts the tween runner on the initialiser's object, then passes the module's authored table sizes
 * and optional easing curves to the static set-up calls.
 */
#include "velora/tween/TweenInitModule.h"

#include "velora/init/Initialiser.h"
#include "velora/tween/Ease.h"
#include "velora/tween/Tween.h"

namespace Velora {

void TweenInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.GetSceneObject().AddComponent<Tween>();
    Tween::Initialise(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, verboseLogging);
    Ease::Initialise(easingSettings ? &*easingSettings : nullptr);
}

} // namespace Velora
