#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// The stand-in ad network's rewarded video: a full-screen canvas above every page with a sky and an
/// animated sea (a boat crossing on the swell), the countdown to the reward at the top, a close button in
/// the top right corner and a progress bar along the bottom; an AdVideoPanel on its root.
Engine::Template AdVideoPanelTemplate();

} // namespace Velora::Tidewatch::Content
