#include "velora/init/Initialiser.h"

#include "velora/save/SaveController.h"

namespace Velora {

void Initialiser::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        SaveController::Save(false);
}

} // namespace Velora
