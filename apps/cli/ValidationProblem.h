#pragma once

#include <string>

/// One thing wrong with the levels folder: which file, which field in it, and what.
struct ValidationProblem {
    enum class Severity {
        /// The game would not play the content as authored.
        Error,
        /// Worth a look, but the game plays on (a level file the database does not list, say).
        Warning,
    };
    Severity severity = Severity::Error;
    /// Relative to the levels folder ("level03.json", "solutions/level03.json").
    std::string file;
    /// The field's path ("movingObstaclesList[0].circlarMovementRadius"), or "(document)", or where a
    /// syntax error stopped reading.
    std::string field;
    std::string message;
};
