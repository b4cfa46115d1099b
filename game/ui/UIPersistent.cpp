#include "game/ui/UIPersistent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace Velora::Tidewatch {

void UIPersistent::HideCoins() {
    if (Engine::SceneObject* panel = coinsPanel.Get())
        panel->SetActive(false);
}

void UIPersistent::UpdateLevelText(int number) {
    if (Engine::Text* label = levelText.Get())
        label->SetText("LEVEL " + std::to_string(number));
}

} // namespace Velora::Tidewatch
