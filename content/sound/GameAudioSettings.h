#pragma once

#include "velora/audio/AudioSettings.h"

#include <memory>

namespace Velora::Tidewatch::Content {

/// The game's audio settings with every music and sound slot filled by the synthesised clips, which
/// all settings made this way share.
std::shared_ptr<Velora::AudioSettings> MakeAudioSettings();

} // namespace Velora::Tidewatch::Content
