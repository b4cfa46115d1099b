#include "content/sound/GameMusic.h"

#include "content/sound/SynthBuffer.h"

#include <array>

namespace Velora::Tidewatch::Content {

namespace {

constexpr double BEAT = 60.0 / GameMusic::TEMPO;

// A round bass, a marimba-like arpeggio (partials at 1, 4 and 10 times the pitch), a bell-like lead
// and a slow pad that breathes under them.
constexpr Timbre BASS{{{{1.0, 1.0f, 1.0}, {2.0, 0.3f, 0.7}, {3.0, 0.1f, 0.5}}}, 0.01, 0.8, 0.08};
constexpr Timbre MARIMBA{{{{1.0, 1.0f, 1.0}, {4.0, 0.22f, 0.25}, {10.0, 0.04f, 0.1}}}, 0.003, 0.35, 0.1};
constexpr Timbre LEAD{{{{1.0, 1.0f, 1.0}, {2.0, 0.18f, 0.6}, {3.0, 0.06f, 0.4}}}, 0.02, 1.2, 0.15};
constexpr Timbre PAD{{{{1.0, 1.0f, 1.0}, {2.0, 0.2f, 1.0}}}, 0.5, 4.0, 0.6};

// One bar per chord: C, A minor, F, G, back to C at the loop.
struct Chord {
    int root;
    int fifth;
    // Root, third, fifth and octave in the arpeggio's register.
    std::array<int, 4> tones;
};
constexpr std::array<Chord, 4> CHORDS{{{48, 55, {60, 64, 67, 72}},
                                       {45, 52, {57, 60, 64, 69}},
                                       {41, 48, {53, 57, 60, 65}},
                                       {43, 50, {55, 59, 62, 67}}}};
// Which chord tone each eighth of a bar plays.
constexpr std::array<int, 8> ARPEGGIO{0, 2, 1, 2, 3, 2, 1, 2};

struct MelodyNote {
    int note;
    double beat;
    double beats;
};
constexpr std::array<MelodyNote, 15> MELODY{{{79, 0.0, 1.5},
                                             {76, 1.5, 0.5},
                                             {74, 2.0, 1.0},
                                             {72, 3.0, 1.0},
                                             {76, 4.0, 1.5},
                                             {74, 5.5, 0.5},
                                             {72, 6.0, 1.0},
                                             {69, 7.0, 1.0},
                                             {69, 8.0, 1.0},
                                             {72, 9.0, 1.0},
                                             {77, 10.0, 1.5},
                                             {76, 11.5, 0.5},
                                             {74, 12.0, 2.0},
                                             {71, 14.0, 1.0},
                                             {74, 15.0, 1.0}}};

double Hz(int note) {
    return SynthBuffer::NoteFrequency(note);
}

} // namespace

std::shared_ptr<const Engine::AudioClip> GameMusic::Synthesise() {
    static_assert(BEATS == 4 * static_cast<int>(CHORDS.size()), "one bar of four beats per chord");
    SynthBuffer buffer(BEATS * BEAT, true);
    for (size_t bar = 0; bar < CHORDS.size(); ++bar) {
        const Chord& chord = CHORDS[bar];
        const double start = 4.0 * BEAT * static_cast<double>(bar);
        buffer.AddNote(start, Hz(chord.root), 0.5f, 1.5 * BEAT, BASS);
        buffer.AddNote(start + 2.0 * BEAT, Hz(chord.fifth), 0.4f, 1.0 * BEAT, BASS);
        for (size_t eighth = 0; eighth < ARPEGGIO.size(); ++eighth) {
            const int tone = chord.tones[static_cast<size_t>(ARPEGGIO[eighth])];
            // The first eighth of each bar leans a little.
            const float accent = eighth == 0 ? 0.26f : 0.2f;
            buffer.AddNote(start + 0.5 * BEAT * static_cast<double>(eighth), Hz(tone), accent, 0.6, MARIMBA);
        }
        for (size_t t = 0; t < 3; ++t)
            buffer.AddNote(start, Hz(chord.tones[t]), 0.06f, 4.0 * BEAT, PAD);
    }
    for (const MelodyNote& m : MELODY)
        buffer.AddNote(m.beat * BEAT, Hz(m.note), 0.35f, 0.9 * m.beats * BEAT, LEAD);
    buffer.ScaleToPeak(PEAK);
    return std::move(buffer).ToClip("GameMusic");
}

} // namespace Velora::Tidewatch::Content
