#include "engine/platform/sdl/SdlAudioDevice.h"

#include "engine/runtime/Log.h"

#include <SDL2/SDL.h>

#if TIDEWATCH_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <string>

namespace Engine {

namespace {

#if TIDEWATCH_HAVE_ALSA
void DropAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}
#endif

// ALSA prints each step of a failed device search to stderr; SDL's error already says what failed. Its
// messages are dropped from the search until the audio subsystem stops (no ALSA thread runs then).
void QuietAlsa(bool quiet) {
#if TIDEWATCH_HAVE_ALSA
    snd_lib_error_set_handler(quiet ? &DropAlsaMessage : nullptr);
#else
    (void)quiet;
#endif
}

} // namespace

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::Open(MixFunction mixFunction) {
    Close();
    mix = std::move(mixFunction);
    QuietAlsa(true);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        QuietAlsa(false);
        Log::Warning(std::string("[SDL]: no audio (") + SDL_GetError() + "); running silently");
        return false;
    }
    subsystemStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = REQUESTED_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(REQUESTED_CHANNELS);
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer always sees this format.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        Log::Warning(std::string("[SDL]: no audio device opened (") + SDL_GetError() + "); running silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted = false;
        QuietAlsa(false);
        return false;
    }
    sampleRate = obtained.freq;
    channels = obtained.channels;
    Log::Info(std::string("[SDL]: audio on ") + SDL_GetCurrentAudioDriver() + ", " +
              std::to_string(sampleRate) + " Hz, " + std::to_string(channels) + " channels");
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted = false;
        QuietAlsa(false);
    }
}

void SdlAudioDevice::SetMix(MixFunction mixFunction) {
    if (device != 0)
        SDL_LockAudioDevice(device);
    mix = std::move(mixFunction);
    if (device != 0)
        SDL_UnlockAudioDevice(device);
}

void SdlAudioDevice::Callback(void* user, Uint8* stream, int bytes) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    auto* out = reinterpret_cast<float*>(stream);
    const int samples = bytes / static_cast<int>(sizeof(float));
    std::fill(out, out + samples, 0.0f);
    if (self->mix && self->channels > 0)
        self->mix(out, samples / self->channels, self->channels);
}

} // namespace Engine
