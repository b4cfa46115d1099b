#pragma once

namespace Velora {
class UIController;
} // namespace Velora

namespace Velora::Tidewatch::Content {

/// Builds the level complete and level failed pages under the page manager, and the coin cloud the
/// complete page sends the tripled reward through.
void BuildOutcomePages(UIController& manager);

} // namespace Velora::Tidewatch::Content
