#include "velora/message/FloatingMessage.h"

#include "engine/runtime/Log.h"

#include <string>

namespace Velora {

void FloatingMessage::ShowMessage(std::string_view message, float /*timeMultiplier*/) {
    // The window itself is built with the start-up modules; until one is in use the message only logs.
    Engine::Log::Info("[Floating Message]: " + std::string(message));
    Engine::Log::Error("[Floating Message]: ShowMessage() method has called, but module isn't initialized! "
                       "Add Floating Message module to Project Init Settings.");
}

} // namespace Velora
