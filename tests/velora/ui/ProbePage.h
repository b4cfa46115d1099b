#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "velora/tween/Tween.h"
#include "velora/ui/UIController.h"
#include "velora/ui/UIPage.h"

#include <functional>

namespace TestSupport {

/// A page that counts what the page manager asks of it and reports itself opened and closed at once,
/// or after its delays. Each N is a page type of its own.
template <int N> class ProbePage final : public Velora::UIPage {
public:
    /// Seconds until the page reports itself opened / closed; 0 reports inside the call.
    float showDelay = 0.0f;
    float hideDelay = 0.0f;

    int initialised = 0;
    int shows = 0;
    int hides = 0;
    bool canvasEnabledDuringShow = false;
    bool inputEnabledDuringHide = false;

    void Initialise() override { ++initialised; }

    void PlayShowAnimation() override {
        ++shows;
        canvasEnabledDuringShow = Canvas()->Enabled();
        Report(showDelay, [](ProbePage& page) { Velora::UIController::OnPageOpened(page); });
    }

    void PlayHideAnimation() override {
        ++hides;
        inputEnabledDuringHide = GraphicRaycaster()->Enabled();
        Report(hideDelay, [](ProbePage& page) { Velora::UIController::OnPageClosed(page); });
    }

private:
    void Report(float delay, void (*report)(ProbePage&)) {
        if (delay <= 0.0f) {
            report(*this);
            return;
        }
        Engine::Ref<ProbePage> self(this);
        Velora::Tween::DelayedCall(delay, [self, report] {
            if (ProbePage* page = self.Get())
                report(*page);
        });
    }
};

} // namespace TestSupport
