#include "content/templates/MessageWindowTemplate.h"

namespace Velora::Tidewatch::Content {

Engine::Template MessageWindowTemplate() {
    return {"MessageWindow", {}};
}

} // namespace Velora::Tidewatch::Content
