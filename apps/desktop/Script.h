#pragma once

#include "apps/desktop/ScriptAction.h"
#include "apps/desktop/ScriptExpectation.h"
#include "apps/desktop/ScriptMark.h"
#include "engine/storage/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A scripted run: timed pointer events, strokes, key presses and screenshots, the expected outcome, and
/// when to stop. One instruction per line; "#" starts a comment. The format is described in
/// apps/desktop/README.md.
struct Script {
    /// In time order (lines with equal times keep their order).
    std::vector<ScriptAction> actions;
    std::vector<ScriptExpectation> expectations;
    std::vector<ScriptMark> marks;
    /// The level to play (1 for the first), or 0 for the saved one.
    int level = 0;
    /// Seconds after which the run stops.
    double endTime = 0.0;

    /// Reads a script; a failure names the line and what is wrong with it.
    static Engine::Result<Script> Parse(std::string_view text);
    static Engine::Result<Script> Load(const std::filesystem::path& file);

    /// Runs end this long after the last timed line when no "end" line says otherwise.
    static constexpr double DEFAULT_TAIL_SECONDS = 1.0;
    /// Longest run a script may ask for, in seconds.
    static constexpr double LONGEST_RUN_SECONDS = 3600.0;
};
