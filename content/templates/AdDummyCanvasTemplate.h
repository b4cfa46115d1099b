#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// The dummy ad provider's canvas: an AdDummyController on its root, which builds the banner strip and
/// the rewarded and interstitial panels when the provider starts.
Engine::Template AdDummyCanvasTemplate();

} // namespace Velora::Tidewatch::Content
