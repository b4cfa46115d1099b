/*
 * Validates a clip's format on construction, replacing one that cannot play with an empty clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/runtime/Log.h"

namespace Engine {

AudioClip::AudioClip(std::string clipName, std::vector<float> pcm, int channelCount, int rate)
    : name(std::move(clipName)), samples(std::move(pcm)), channels(channelCount), sampleRate(rate) {
    if ((channels != 1 && channels != 2) || sampleRate < 1) {
        Log::Error("AudioClip: " + name + " has " + std::to_string(channels) + " channels at " +
                   std::to_string(sampleRate) + " Hz; only mono or stereo at a positive rate can play");
        samples.clear();
        // One channel at 1 Hz rather than zeros, so that dividing by either value stays defined
        // for the empty clip.
        channels = 1;
        sampleRate = 1;
        return;
    }
    samples.resize(Frames() * static_cast<size_t>(channels));
}

} // namespace Engine
