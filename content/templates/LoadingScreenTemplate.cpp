#include "content/templates/LoadingScreenTemplate.h"

namespace Velora::Tidewatch::Content {

Engine::Template LoadingScreenTemplate() {
    return {"LoadingScreen", {}};
}

} // namespace Velora::Tidewatch::Content
