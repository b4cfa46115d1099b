/*
 * Counts the problems of one severity in a single pass, giving 0 for an empty list.
 */
#include "apps/cli/ValidationReport.h"

#include <algorithm>

size_t ValidationReport::Count(ValidationProblem::Severity severity) const {
    return static_cast<size_t>(
        std::count_if(problems.begin(), problems.end(),
                      [severity](const ValidationProblem& p) { return p.severity == severity; }));
}
