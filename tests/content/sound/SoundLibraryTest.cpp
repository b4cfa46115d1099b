/*
 * Checks the synthesised sounds by measuring their samples, since nobody listens to them in a test
 * run. One table of expected names and lengths feeds a parameterised suite on format, loudness,
 * offset, clean edges and repeatability. A second suite turns short phrases into note numbers by
 * frequency analysis and checks which way the melody moves. The closing tests cover the fallback
 * for an unknown kind and the mapping of clips to settings slots.
 */
#include "content/sound/SoundLibrary.h"
#include "content/sound/GameAudioSettings.h"
#include "engine/runtime/Log.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace Velora::Tidewatch::Content;

struct SoundCase {
    SoundKind kind;
    std::string name;
    double shortest;
    double longest;
    bool loops;
};

// GoogleTest finds this overload through the parameter's namespace, so it has to stay in the same
// one as SoundCase for failures to print readable fields.
void PrintTo(const SoundCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "kind", c.kind, "name", c.name, "shortest", c.shortest, "longest",
                             c.longest, "loops", c.loops);
}

// The name serves twice, as the expected clip name and as the test name suffix, so it must be
// unique and made of characters GoogleTest accepts there.
const std::vector<SoundCase> SOUNDS{
    {SoundKind::ButtonClick, "ButtonClick", 0.03, 0.15, false},
    {SoundKind::Coin, "Coin", 0.2, 0.8, false},
    {SoundKind::Saved, "Saved", 0.3, 1.2, false},
    {SoundKind::Drown, "Drown", 0.4, 1.5, false},
    {SoundKind::Complete, "Complete", 0.8, 2.5, false},
    {SoundKind::Failed, "Failed", 0.8, 2.5, false},
    {SoundKind::Crash, "Crash", 0.6, 1.5, false},
    {SoundKind::GameMusic, "GameMusic", 8.0, 16.0, true},
};

// Takes magnitudes, so {0.2, -0.4} gives 0.4; an empty span gives 0.
float Peak(std::span<const float> s) {
    float peak = 0.0f;
    for (const float x : s)
        peak = std::max(peak, std::abs(x));
    return peak;
}

class EverySound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(EverySound, IsMonoAtTheDeviceRateForItsLength) {
    const SoundCase& c = GetParam();
    const auto clip = SoundLibrary::Get(c.kind);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), c.name);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 48000);
    EXPECT_GE(clip->Length(), c.shortest);
    EXPECT_LE(clip->Length(), c.longest);
}

TEST_P(EverySound, LeavesHeadroomToMixWithOthers) {
    const auto clip = SoundLibrary::Get(GetParam().kind);
    const auto samples = clip->Samples();
    // Has to be checked separately: std::max in Peak keeps its old value when compared with NaN,
    // so a broken sample would not show in the peak.
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
    const float peak = Peak(samples);
    EXPECT_GT(peak, 0.05f) << "audible";
    EXPECT_LT(peak, 0.5f);
    const float music = Peak(SoundLibrary::Get(SoundKind::GameMusic)->Samples());
    EXPECT_LE(peak, music) << "no sound stands above the music's peaks";
    // Covers the worst case, in which both peaks fall on the same sample: 0.4 over music at 0.45
    // reaches 0.85.
    EXPECT_LT(peak + music, 1.0f) << "a sound over the music cannot clip";
}

TEST_P(EverySound, HasNoDcOffset) {
    const auto samples = SoundLibrary::Get(GetParam().kind)->Samples();
    // Summed in double, so that rounding does not build up over a long clip and pass for an
    // offset.
    double sum = 0.0;
    for (const float s : samples)
        sum += s;
    EXPECT_LT(std::abs(sum / static_cast<double>(samples.size())), 1e-3);
}

TEST_P(EverySound, StartsAndEndsWithoutAClick) {
    const SoundCase& c = GetParam();
    const auto samples = SoundLibrary::Get(c.kind)->Samples();
    // Guards the accesses below: front, back and the last 480 samples need a clip at least that
    // long.
    ASSERT_GT(samples.size(), 1000u);
    float largestStep = 0.0f;
    for (size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    if (c.loops) {
        // The loop plays on from its last sample into its first: that step must look like any other.
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
        // A loop has no silent edges to check, as it is meant to carry on at the seam.
        return;
    }
    EXPECT_LT(std::abs(samples.front()), 1e-3f);
    EXPECT_LT(std::abs(samples.back()), 1e-4f);
    // It rings out before the clip ends rather than being cut off by the end fade.
    EXPECT_LT(Peak(samples.last(480)), 2e-3f);
}

TEST_P(EverySound, IsTheSameEveryTimeItIsMade) {
    const auto a = SoundLibrary::Synthesise(GetParam().kind);
    const auto b = SoundLibrary::Synthesise(GetParam().kind);
    // Two separate objects are needed, or the comparison below would only match a clip with
    // itself.
    ASSERT_NE(a, b);
    EXPECT_TRUE(
        std::equal(a->Samples().begin(), a->Samples().end(), b->Samples().begin(), b->Samples().end()));
    const auto shared = SoundLibrary::Get(GetParam().kind);
    EXPECT_EQ(shared, SoundLibrary::Get(GetParam().kind)) << "made once and shared";
    EXPECT_TRUE(std::equal(a->Samples().begin(), a->Samples().end(), shared->Samples().begin(),
                           shared->Samples().end()));
}

INSTANTIATE_TEST_SUITE_P(Content, EverySound, ::testing::ValuesIn(SOUNDS),
                         [](const auto& info) { return info.param.name; });

// Power of one frequency over a stretch of samples under a Hann window (Goertzel).
double PowerAt(std::span<const float> s, double hertz, int rate) {
    // The phase step per sample in radians, about 0.0576 for 440 Hz at 48000.
    const double w = 2.0 * std::numbers::pi * hertz / rate;
    const double k = 2.0 * std::cos(w);
    double a = 0.0, b = 0.0;
    for (size_t n = 0; n < s.size(); ++n) {
        // Fades the stretch to zero at both ends, which keeps a strong note from leaking into
        // distant frequencies. The divisor is size minus one, so at least two samples are needed.
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(n) /
                                                 static_cast<double>(s.size() - 1));
        // The recurrence needs only its last two values: a is the newest, b the one before.
        const double next = hann * s[n] + k * a - b;
        b = a;
        a = next;
    }
    // The squared magnitude, not divided by the length, so results compare only between stretches
    // of equal size.
    return a * a + b * b - k * a * b;
}

// The strongest equal-tempered note in each loud frame, repeats folded together.
std::vector<int> NoteSequence(const Engine::AudioClip& clip, double frame) {
    const auto samples = clip.Samples();
    const auto length = static_cast<size_t>(frame * clip.SampleRate());
    std::vector<int> notes;
    // Frames overlap by half: 0.04 s at 48000 is 1920 samples, moved on by 960. A shorter
    // remainder at the end is dropped. The frame must hold at least two samples, or the step would
    // be zero.
    for (size_t at = 0; at + length <= samples.size(); at += length / 2) {
        const auto window = samples.subspan(at, length);
        double energy = 0.0;
        for (const float s : window)
            energy += static_cast<double>(s) * s;
        // Skips frames whose root mean square is under 0.02, where the strongest note would be
        // chance.
        if (std::sqrt(energy / static_cast<double>(length)) < 0.02)
            continue;
        int best = 0;
        double bestPower = 0.0;
        // MIDI numbering, in which 69 is 440 Hz and 12 steps double the frequency, so 81 is 880
        // Hz.
        for (int note = 40; note <= 100; ++note) {
            const double power =
                PowerAt(window, 440.0 * std::pow(2.0, (note - 69) / 12.0), clip.SampleRate());
            if (power > bestPower) {
                bestPower = power;
                best = note;
            }
        }
        // Frames reading 72, 72, 76, 76 become 72, 76. A quiet gap does not separate repeats,
        // since skipped frames add nothing.
        if (notes.empty() || notes.back() != best)
            notes.push_back(best);
    }
    return notes;
}

// The sign of rising gives the direction, 1 for up and -1 for down; notes is the least number of
// distinct steps to find.
struct PhraseCase {
    SoundKind kind;
    std::string name;
    double frame;
    int rising;
    size_t notes;
};

void PrintTo(const PhraseCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "kind", c.kind, "name", c.name, "frame", c.frame, "rising", c.rising,
                             "notes", c.notes);
}

class Phrases : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(Phrases, MoveTheWayTheyShould) {
    const PhraseCase& c = GetParam();
    const std::vector<int> notes = NoteSequence(*SoundLibrary::Get(c.kind), c.frame);
    ASSERT_GE(notes.size(), c.notes);
    // For a falling phrase, 76 to 72 gives -4 * -1 = 4, which passes. Repeats are already folded,
    // so a zero step cannot occur.
    for (size_t i = 1; i < notes.size(); ++i)
        EXPECT_GT((notes[i] - notes[i - 1]) * c.rising, 0) << "note " << i;
}

// A longer frame tells close pitches apart better but blurs short notes, hence a length per
// phrase.
INSTANTIATE_TEST_SUITE_P(Content, Phrases,
                         ::testing::Values(PhraseCase{SoundKind::Coin, "CoinChimeRises", 0.04, 1, 2},
                                           PhraseCase{SoundKind::Saved, "SavedArpeggioRises", 0.04, 1, 4},
                                           PhraseCase{SoundKind::Failed, "FailedPhraseFalls", 0.1, -1, 4}),
                         [](const auto& info) { return info.param.name; });

TEST(SoundLibrary, AnUnknownKindIsLoggedAndGivesSilence) {
    // Must exist before the call, so that the error is logged while it is capturing.
    Engine::LogCapture log;
    const auto clip = SoundLibrary::Get(static_cast<SoundKind>(99));
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Frames(), 0u);
    EXPECT_EQ(Peak(clip->Samples()), 0.0f);
    EXPECT_EQ(log.Count("SoundLibrary:", Engine::LogLevel::Error), 1u);
}

TEST(AudioSettings, EverySlotHoldsItsSound) {
    const auto settings = MakeAudioSettings();
    ASSERT_NE(settings, nullptr);
    const std::vector<std::pair<Velora::AudioClipRef, SoundKind>> slots{
        {settings->sounds.buttonSound, SoundKind::ButtonClick},
        {settings->sounds.saved, SoundKind::Saved},
        {settings->sounds.complete, SoundKind::Complete},
        {settings->sounds.failed, SoundKind::Failed},
        {settings->sounds.drown, SoundKind::Drown},
        {settings->sounds.coin, SoundKind::Coin},
        {settings->music.gameMusic, SoundKind::GameMusic}};
    for (const auto& [clip, kind] : slots)
        EXPECT_EQ(clip, SoundLibrary::Get(kind)) << static_cast<int>(kind);
    const auto tracks = settings->music.Tracks();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0], SoundLibrary::Get(SoundKind::GameMusic));
    // The first settings object is still held here, so the new one cannot reuse its address.
    EXPECT_NE(MakeAudioSettings(), settings) << "each caller gets its own settings over the shared clips";
}

} // namespace
