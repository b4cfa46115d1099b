#pragma once

#include "velora/audio/AudioSettings.h"

#include <memory>

namespace Velora::Tidewatch::Content {

/// The game's sound set: short synthesised tones for the button, a coin, a saved swimmer, a drowning, a
/// won and a lost level. No music yet.
std::shared_ptr<const AudioSettings> GameAudioSettings();

} // namespace Velora::Tidewatch::Content
