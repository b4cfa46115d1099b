#pragma once

#include "engine/scene/Template.h"
#include "velora/loading/LoadingTask.h"

#include <memory>

namespace Velora {

/// The loading task that asks for consent: it puts the consent panel on screen and finishes when the
/// player answers.
class GDPRLoadingTask : public LoadingTask, public std::enable_shared_from_this<GDPRLoadingTask> {
public:
    /// A task over the consent panel's template.
    explicit GDPRLoadingTask(Engine::Template gdprTemplate) : gdprTemplate(std::move(gdprTemplate)) {}

protected:
    /// Instantiates the panel at the origin and hands it the task. Without a panel to ask with, the task
    /// finishes at once, so that the loading goes on (no consent is recorded).
    void StartTask() override;

private:
    Engine::Template gdprTemplate;
};

} // namespace Velora
