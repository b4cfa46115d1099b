/*
 * Computes the game's sounds as samples in memory, so no audio files are read. GameAudioSettings
 * lists each sound as notes of frequency and length with a peak level, and Tune renders them end
 * to end into one clip.
 */
#include "content/scenes/GameSounds.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace Velora::Tidewatch::Content {

namespace {
constexpr int SAMPLE_RATE = 22050;
constexpr float TWO_PI = 6.2831855f;

struct Note {
    float frequency;
    float seconds;
};

// Soft sine notes one after another, each with a short fade in and a decay, kept well below full scale.
AudioClipRef Tune(std::string name, std::initializer_list<Note> notes, float level) {
    std::vector<float> samples;
    for (const Note& note : notes) {
        // The fraction is dropped: 0.05 s * 22050 gives 1102 samples. A note too short for one
        // sample adds nothing, and the division by count below is never reached.
        const int count = static_cast<int>(note.seconds * SAMPLE_RATE);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / SAMPLE_RATE;
            // The gain climbs from zero over the first 10 ms, about 220 samples, because an abrupt
            // start would click.
            const float attack = std::fmin(1.0f, t / 0.01f);
            // Falls in a straight line to nearly zero at the note's end, so the next note, whose
            // time restarts at zero, joins without a jump.
            const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(count);
            samples.push_back(level * attack * decay * std::sin(TWO_PI * note.frequency * t));
        }
    }
    return std::make_shared<const Engine::AudioClip>(std::move(name), std::move(samples), 1, SAMPLE_RATE);
}
} // namespace

std::shared_ptr<const AudioSettings> GameAudioSettings() {
    auto settings = std::make_shared<AudioSettings>();
    settings->sounds.buttonSound = Tune("buttonSound", {{880.0f, 0.05f}}, 0.3f);
    settings->sounds.coin = Tune("coin", {{1318.5f, 0.08f}, {1760.0f, 0.15f}}, 0.35f);
    settings->sounds.saved = Tune("saved", {{523.3f, 0.08f}, {659.3f, 0.08f}, {784.0f, 0.16f}}, 0.35f);
    settings->sounds.drown = Tune("drown", {{196.0f, 0.12f}, {164.8f, 0.2f}}, 0.35f);
    settings->sounds.complete =
        Tune("complete", {{523.3f, 0.12f}, {659.3f, 0.12f}, {784.0f, 0.12f}, {1046.5f, 0.3f}}, 0.35f);
    settings->sounds.failed = Tune("failed", {{440.0f, 0.15f}, {392.0f, 0.15f}, {349.2f, 0.3f}}, 0.35f);
    return settings;
}

} // namespace Velora::Tidewatch::Content
