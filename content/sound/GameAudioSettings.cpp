/*
 * Fills a new settings object on each call, taking one clip per slot from SoundLibrary::Get. The
 * first call may have to wait for synthesis, while later ones reuse the stored clips. A new sound
 * slot needs its own line here.
 */
#include "content/sound/GameAudioSettings.h"

#include "content/sound/SoundLibrary.h"

namespace Velora::Tidewatch::Content {

std::shared_ptr<Velora::AudioSettings> MakeAudioSettings() {
    auto settings = std::make_shared<Velora::AudioSettings>();
    settings->music.gameMusic = SoundLibrary::Get(SoundKind::GameMusic);
    Velora::Sounds& sounds = settings->sounds;
    sounds.buttonSound = SoundLibrary::Get(SoundKind::ButtonClick);
    sounds.saved = SoundLibrary::Get(SoundKind::Saved);
    sounds.complete = SoundLibrary::Get(SoundKind::Complete);
    sounds.failed = SoundLibrary::Get(SoundKind::Failed);
    sounds.drown = SoundLibrary::Get(SoundKind::Drown);
    sounds.coin = SoundLibrary::Get(SoundKind::Coin);
    sounds.crash = SoundLibrary::Get(SoundKind::Crash);
    return settings;
}

} // namespace Velora::Tidewatch::Content
