#pragma once

#include "content/sound/Timbre.h"
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velora::Tidewatch::Content {

/// A mono float buffer that notes, glides and noise bursts are added into, then handed out as a clip.
/// A wrapping buffer is one turn of a loop: what runs past its end sounds again from its start, so the
/// loop joins without a seam.
class SynthBuffer {
public:
    /// The rate of every synthesised clip, the rate the desktop device opens at.
    static constexpr int SAMPLE_RATE = 48000;

    SynthBuffer(double seconds, bool wraps);

    /// A note of the timbre at a pitch, from start for length seconds plus the timbre's release.
    void AddNote(double start, double frequency, float amplitude, double length, const Timbre& timbre);
    /// A sine whose pitch slides exponentially from one frequency to another over length seconds, with
    /// a raised-cosine rise over attack, an exponential fall, and a fade over the last fifth.
    void AddGlide(double start, double length, double fromHz, double toHz, float amplitude, double attack,
                  double decay);
    /// A burst of smoothed noise (smoothing in (0, 1], 1 keeping it white), falling exponentially.
    void AddNoise(double start, double length, float amplitude, double decay, float smoothing, uint32_t seed);

    float Peak() const;
    /// Scales every sample so the loudest reaches peak.
    void ScaleToPeak(float peak);
    /// The samples as a clip; a one-shot first gets short fades at both ends so it starts and stops in
    /// silence whatever was added.
    std::shared_ptr<const Engine::AudioClip> ToClip(std::string name) &&;

    /// Equal-tempered frequency of a MIDI note number (69 is A at 440 Hz).
    static double NoteFrequency(int midiNote);

private:
    // Adds value at the sample start + offset, wrapping or dropping what falls past the end.
    void Add(size_t start, size_t offset, double value);

    std::vector<float> samples;
    bool wraps;
    // A note's rise-and-release shape, kept between notes to save allocations.
    std::vector<double> shape;
};

} // namespace Velora::Tidewatch::Content
