#pragma once

#include "engine/scene/Template.h"

namespace Velora::Tidewatch::Content {

/// "PathTrail": the soft white ribbon of a drawn stroke, with its faint look for the copy kept while the
/// boat sails.
Engine::Template PathTrailTemplate();

} // namespace Velora::Tidewatch::Content
