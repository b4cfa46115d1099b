#pragma once

#include "velora/init/InitModule.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Velora {

class Initialiser;

/// The authored list of start-up modules: the core modules, then the others, each built in its list's
/// order. Empty slots are allowed and skipped.
class ProjectInitSettings {
public:
    using ModuleList = std::vector<std::shared_ptr<InitModule>>;

    ProjectInitSettings() = default;
    ProjectInitSettings(ModuleList coreModules, ModuleList modules)
        : coreModules(std::move(coreModules)), modules(std::move(modules)) {}

    const ModuleList& CoreModules() const { return coreModules; }
    const ModuleList& Modules() const { return modules; }

    /// Builds every module, the core ones first, in the authored order.
    void Initialise(Initialiser& initialiser) const;
    /// True when one of the lists holds a module of exactly this type.
    bool HasModule(std::type_index moduleType) const;

private:
    ModuleList coreModules;
    ModuleList modules;
};

} // namespace Velora
