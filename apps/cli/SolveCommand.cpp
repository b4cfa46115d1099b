/*
 * Takes one level from the command line to a confirmed stroke file and a report. Arguments, time
 * limit, catalog and level are checked in turn, and the first failure ends the command through
 * BadInput before any solving. ConfirmedSolve::Run then gets the level and a StrokeRunner, and its
 * result feeds the file, the report and the exit status. The file is written before anything is
 * printed, so a report that names a stroke file follows a successful write.
 */
#include "apps/cli/SolveCommand.h"

#include "apps/cli/CliArguments.h"
#include "apps/cli/CliContext.h"
#include "apps/cli/ConfirmedSolve.h"
#include "apps/cli/ExitStatus.h"
#include "apps/cli/LevelCatalog.h"
#include "apps/cli/StrokeRunner.h"
#include "apps/cli/TimeLimitArgument.h"
#include "game/levels/LevelStrokeFile.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

namespace {

// The precision goes in through the * of the format, so Fixed(2.5f, 3) gives "2.500". Text beyond
// 31 characters is cut.
std::string Fixed(float value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
    return text;
}

// Targets share one numbering from 0, swimmers first and coins after them, while the names count
// from 1. With 3 swimmers, target 0 is "swimmer 1", target 2 is "swimmer 3" and target 3 is "coin
// 1".
std::string TargetName(int target, size_t swimmers) {
    const size_t t = static_cast<size_t>(target);
    return t < swimmers ? "swimmer " + std::to_string(t + 1) : "coin " + std::to_string(t - swimmers + 1);
}

} // namespace

int RunSolve(CliContext& context) {
    const Engine::Result<CliArguments> parsed =
        CliArguments::Parse(context.args, {"--time-limit", "--out"}, {"--json"}, 1, 1);
    if (!parsed)
        return context.BadInput("solve", parsed.Error());
    const CliArguments& args = parsed.Value();
    const Engine::Result<float> limit = TimeLimitArgument::From(args);
    if (!limit)
        return context.BadInput("solve", limit.Error());
    const float timeLimit = limit.Value();
    const bool json = args.Has("--json");
    const Engine::Result<LevelCatalog> catalog = LevelCatalog::OpenContent(context.contentDir);
    if (!catalog)
        return context.BadInput("solve", catalog.Error());
    const Engine::Result<CatalogLevel> found = catalog.Value().Find(args.Positional()[0]);
    if (!found)
        return context.BadInput("solve", found.Error());
    // Both references point into found, which therefore has to outlive the solve and the report.
    const Velora::Tidewatch::Level& level = found.Value().level;
    const std::string& levelName = found.Value().name;
    // An empty --out value is treated like a missing one: both fall back to a file named after the
    // level, in the solutions folder next to the level's own file.
    std::filesystem::path outPath = args.Value("--out").value_or("");
    if (outPath.empty())
        outPath = found.Value().file.parent_path() / LevelCatalog::SOLUTIONS_FOLDER / levelName;
    std::ostream& out = context.out;
    std::ostream& err = context.err;

    StrokeRunner runner;
    const ConfirmedSolve solve = ConfirmedSolve::Run(level, timeLimit, runner);
    const auto& solution = solve.solution;
    const size_t swimmers = level.CharactersList().size();
    if (solution.found) {
        // Passing an error code keeps create_directories from throwing on a filesystem error; the
        // result of Write decides whether the command goes on.
        std::error_code error;
        if (outPath.has_parent_path())
            std::filesystem::create_directories(outPath.parent_path(), error);
        const Engine::Result<void> written =
            Velora::Tidewatch::LevelStrokeFile::Write(solve.Stroke(levelName), outPath);
        if (!written) {
            return context.BadInput("solve", "cannot write the stroke: " + written.Error());
        }
    }
    if (json) {
        // ordered_json keeps the keys in the order they are set. The stroke and the played result
        // appear only when a stroke was found, otherwise reason takes their place; timings and run
        // counts are given in both cases.
        nlohmann::ordered_json report;
        report["level"] = levelName;
        report["found"] = solution.found;
        if (solution.found) {
            report["stroke"] = outPath.string();
            report["points"] = solution.stroke.size();
            report["length"] = solution.length;
            report["tightestMargin"] = solution.tightestMargin;
            report["detours"] = solution.detours;
            report["offRoutes"] = solution.offRoutes;
            nlohmann::ordered_json order = nlohmann::ordered_json::array();
            for (int target : solution.order)
                order.push_back(TargetName(target, swimmers));
            report["order"] = order;
            report["outcome"] = StrokeResult::OutcomeName(solve.played.outcome);
            report["stars"] = solve.played.stars;
            report["swimmersSaved"] = solve.played.swimmersSaved;
            report["coinsPicked"] = solve.played.coinsPicked;
            report["endSeconds"] = solve.played.endSeconds;
        } else {
            report["reason"] = solution.reason;
        }
        report["seconds"] = solution.seconds;
        report["gameSeconds"] = solution.confirmSeconds;
        report["modelRuns"] = solution.modelRuns;
        report["gameRuns"] = solution.confirmRuns;
        out << report.dump(2) << "\n";
    } else if (solution.found) {
        out << levelName << ": three-star stroke found in " << Fixed(solution.seconds, 3) << " s (model runs "
            << solution.modelRuns << ", game runs " << solution.confirmRuns << " taking "
            << Fixed(solution.confirmSeconds, 3) << " s)\n";
        out << "  order:  ";
        for (size_t i = 0; i < solution.order.size(); ++i)
            out << (i > 0 ? ", " : "") << TargetName(solution.order[i], swimmers);
        out << "\n  stroke: " << solution.stroke.size() << " points, " << Fixed(solution.length, 2)
            << " units, tightest countdown margin " << Fixed(solution.tightestMargin, 2) << " s, "
            << solution.detours << " detours" << (solution.offRoutes ? ", clear of every obstacle route" : "")
            << "\n  game:   " << StrokeResult::OutcomeName(solve.played.outcome) << ", " << solve.played.stars
            << " stars, " << solve.played.swimmersSaved << "/" << solve.played.swimmers << " swimmers saved, "
            << solve.played.coinsPicked << "/" << solve.played.coins << " coins, ended "
            << Fixed(solve.played.endSeconds, 2) << " s after the release\n"
            << "  written to " << outPath.string() << "\n";
    }
    // Reached in both output forms: a failed search with --json prints the report to out and this
    // line to err, without --json only this line.
    if (!solution.found) {
        err << levelName << ": no three-star stroke found (" << solution.reason << ", "
            << Fixed(solution.seconds, 3) << " s)\n";
        return ExitStatus::CHECK_FAILED;
    }
    return ExitStatus::OK;
}
