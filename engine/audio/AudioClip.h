#pragma once

#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A sound in memory: 32-bit float PCM samples, mono or interleaved stereo, at a sample rate.
/// Immutable once made, so the audio thread can read it while the main thread holds it too.
class AudioClip {
public:
    /// A clip of the given samples. Channels other than 1 or 2, or a sample rate below 1, are logged
    /// and give an empty clip; a trailing partial frame is dropped.
    AudioClip(std::string name, std::vector<float> samples, int channels, int sampleRate);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Number of sample frames (one sample per channel each).
    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    /// Length in seconds.
    double Length() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
    /// The samples, interleaved by channel.
    std::span<const float> Samples() const { return samples; }

private:
    std::string name;
    std::vector<float> samples;
    int channels = 1;
    int sampleRate = 1;
};

} // namespace Engine
