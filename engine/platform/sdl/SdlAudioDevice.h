#pragma once

#include <SDL2/SDL_audio.h>

#include <functional>

namespace Engine {

/// The sound card: float32 stereo at 48 kHz, filled by a mix function the application provides. The mix
/// function runs on SDL's audio thread; it must only touch state it shares safely with the game.
class SdlAudioDevice {
public:
    /// Fills out with frames of interleaved samples for channels channels.
    using MixFunction = std::function<void(float* out, int frames, int channels)>;

    SdlAudioDevice() = default;
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// Opens and starts the default device; when none opens, logs a warning and returns false (the game
    /// then runs silently).
    bool Open(MixFunction mix);
    /// Stops and closes the device (nothing when none is open).
    void Close();
    bool IsOpen() const { return device != 0; }
    /// Replaces the mix function while the device runs (null plays silence).
    void SetMix(MixFunction mix);

    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    /// The format asked for; SDL converts to the hardware's own.
    static constexpr int REQUESTED_RATE = 48000;
    static constexpr int REQUESTED_CHANNELS = 2;

private:
    static void Callback(void* user, Uint8* stream, int bytes);

    SDL_AudioDeviceID device = 0;
    MixFunction mix;
    int sampleRate = REQUESTED_RATE;
    int channels = REQUESTED_CHANNELS;
    bool subsystemStarted = false;
};

} // namespace Engine
