#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// The loading screen: the game's name, a boat bobbing on a wave and the loading text over the sea's colour;
/// a LoadingGraphics on its root.
Engine::Template LoadingScreenTemplate();

} // namespace Velora::Tidewatch::Content
