#pragma once

#include "engine/scene/Component.h"

namespace Velora::Tidewatch {

/// Editor marker without data on the start point object.
class StartPointSave : public Engine::Component {};

} // namespace Velora::Tidewatch
