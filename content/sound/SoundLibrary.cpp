/*
 * Makes each sound on first request and keeps it for the rest of the run. Get looks in a static
 * array of clips and calls Synthesise, which picks the right generator, only when the slot is
 * still empty.
 */
#include "content/sound/SoundLibrary.h"

#include "content/sound/GameMusic.h"
#include "content/sound/SoundEffects.h"
#include "content/sound/SynthBuffer.h"
#include "engine/runtime/Log.h"

#include <array>
#include <mutex>
#include <string>
#include <vector>

namespace Velora::Tidewatch::Content {

// Get keeps one slot per kind, indexed by the enumerator's value.
static_assert(static_cast<size_t>(SoundKind::GameMusic) + 1 == ALL_SOUND_KINDS.size());

std::shared_ptr<const Engine::AudioClip> SoundLibrary::Synthesise(SoundKind kind) {
    switch (kind) {
    case SoundKind::ButtonClick:
        return SoundEffects::ButtonClick();
    case SoundKind::Coin:
        return SoundEffects::Coin();
    case SoundKind::Saved:
        return SoundEffects::Saved();
    case SoundKind::Drown:
        return SoundEffects::Drown();
    case SoundKind::Complete:
        return SoundEffects::Complete();
    case SoundKind::Failed:
        return SoundEffects::Failed();
    case SoundKind::Crash:
        return SoundEffects::Crash();
    case SoundKind::GameMusic:
        return GameMusic::Synthesise();
    }
    // Reached only when the value matches no enumerator. Callers still get a valid clip, 480 zero
    // samples, instead of null.
    Engine::Log::Error("SoundLibrary: no sound of kind " + std::to_string(static_cast<int>(kind)) +
                       "; playing silence");
    return std::make_shared<const Engine::AudioClip>("Silence", std::vector<float>(480, 0.0f), 1,
                                                     SynthBuffer::SAMPLE_RATE);
}

std::shared_ptr<const Engine::AudioClip> SoundLibrary::Get(SoundKind kind) {
    static std::mutex mutex;
    static std::array<std::shared_ptr<const Engine::AudioClip>, ALL_SOUND_KINDS.size()> clips;
    const auto index = static_cast<size_t>(kind);
    // A negative value turns into a huge index and is caught here too. Such a request is never
    // stored, so each one logs again.
    if (index >= clips.size())
        return Synthesise(kind);
    // The lock is held during synthesis, so no clip is made twice, but other threads wait even for
    // a different kind.
    const std::lock_guard<std::mutex> lock(mutex);
    if (!clips[index])
        clips[index] = Synthesise(kind);
    return clips[index];
}

} // namespace Velora::Tidewatch::Content
