#pragma once

#include "engine/scene/Component.h"
#include "velora/init/InitModule.h"

#include <memory>
#include <vector>

namespace Velora::Tidewatch::Content {

/// Keeps the start-up modules that built the core services alive for as long as their object lives.
class StartUpModules : public Engine::Component {
public:
    /// The modules, in the order they were run.
    std::vector<std::unique_ptr<InitModule>> modules;
};

} // namespace Velora::Tidewatch::Content
