#pragma once

#include "apps/cli/ValidationProblem.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

/// What checking a levels folder found: every file looked at, and every problem.
struct ValidationReport {
    struct File {
        /// Relative to the levels folder.
        std::string name;
        /// "database", "level" or "proof".
        std::string kind;
        bool ok = true;
    };
    std::filesystem::path folder;
    std::vector<File> files;
    std::vector<ValidationProblem> problems;

    size_t Count(ValidationProblem::Severity severity) const;
};
