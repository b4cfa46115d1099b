#pragma once

#include "apps/cli/ValidationReport.h"
#include "engine/storage/Result.h"

#include <filesystem>

/// Checks a levels folder the way the game would read it, and more strictly: the database (play order,
/// one item entry with a template per kind), every level file in the folder, and every proof in its
/// solutions folder.
class LevelsValidator {
public:
    /// Fails only when the folder itself cannot be read; everything wrong inside it is in the report.
    static Engine::Result<ValidationReport> Check(const std::filesystem::path& levelsFolder);
};
