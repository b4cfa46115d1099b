#pragma once

#include "engine/scene/Component.h"

namespace StartUpTesting {

/// Stands in for the game flow controller: reports, when started, that the loading screen may go.
class ReadyReporter : public Engine::Component {
public:
    explicit ReadyReporter(bool reports) : reports(reports) {}

protected:
    void Start() override;

private:
    bool reports;
};

} // namespace StartUpTesting
