#pragma once

#include <array>

namespace Velora::Tidewatch::Content {

/// The colour of a synthesised note: a few sine partials over a shared soft envelope.
struct Timbre {
    /// One sine above the note's pitch.
    struct Partial {
        /// Frequency as a multiple of the note's.
        double ratio = 1.0;
        /// Level against the note's amplitude; a partial at 0 is skipped.
        float gain = 0.0f;
        /// Multiplies the note's decay time: high partials die away sooner.
        double decayScale = 1.0;
    };

    std::array<Partial, 5> partials{};
    /// Seconds of raised-cosine rise from silence.
    double attack = 0.005;
    /// Time constant of the exponential fall, in seconds.
    double decay = 0.5;
    /// Seconds of raised-cosine fade to silence once the note's length is over.
    double release = 0.05;
};

} // namespace Velora::Tidewatch::Content
