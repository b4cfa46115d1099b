#pragma once

#include <string>

namespace Velora {

class Initialiser;

/// One authored start-up module: builds its service when the initialiser is created.
class InitModule {
public:
    virtual ~InitModule() = default;

    /// The name shown for the module in the authoring tool.
    const std::string& ModuleName() const { return moduleName; }
    /// Builds the module's service, attaching components to the initialiser's object where it needs to.
    virtual void CreateComponent(Initialiser& initialiser) = 0;

protected:
    InitModule() = default;
    explicit InitModule(std::string name) : moduleName(std::move(name)) {}

private:
    std::string moduleName = "Default Module";
};

} // namespace Velora
