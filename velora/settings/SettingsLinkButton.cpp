#include "velora/settings/SettingsLinkButton.h"

#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"

namespace Velora {

void SettingsLinkButton::OnClick() {
    // The platform opens only http and https addresses, without a shell, and logs any refusal.
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        runtime->GetPlatform().OpenURL(url);
    PlayButtonSound();
}

} // namespace Velora
