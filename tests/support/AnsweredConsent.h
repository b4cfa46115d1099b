#pragma once

#include <filesystem>

namespace TestSupport {

/// Makes the data folder that of a player who answered the consent panel on an earlier start (personalised
/// ads allowed), so the game's loading goes on without asking. The folder is made when missing. No runtime
/// may be live.
void StoreAnsweredConsent(const std::filesystem::path& dataFolder);

} // namespace TestSupport
