#include "content/templates/ConsentPanelTemplate.h"

namespace Velora::Tidewatch::Content {

Engine::Template ConsentPanelTemplate() {
    return {"ConsentPanel", {}};
}

} // namespace Velora::Tidewatch::Content
