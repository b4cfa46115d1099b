/*
 * Solves a whole set of levels and reports them together. One StrokeRunner serves the entire run,
 * and each level's ConfirmedSolve becomes a Row with its counts, the solver's result and a
 * difficulty score. Printing starts only after the loop over the levels, so the JSON table, the
 * text table and the chart's scores all come from the same finished rows. The exit status is
 * settled last, from whether each row was solved.
 */
#include "apps/cli/StatsCommand.h"

#include "apps/cli/CliArguments.h"
#include "apps/cli/CliContext.h"
#include "apps/cli/ConfirmedSolve.h"
#include "apps/cli/DifficultyChart.h"
#include "apps/cli/ExitStatus.h"
#include "apps/cli/LevelCatalog.h"
#include "apps/cli/StrokeRunner.h"
#include "apps/cli/TimeLimitArgument.h"
#include "apps/cli/solver/DifficultyScore.h"
#include "engine/storage/AtomicFile.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

// One level's line in the table. solution is held by value, so a row does not depend on the
// ConfirmedSolve of its loop pass.
struct Row {
    std::string name;
    int swimmers;
    int coins;
    int rocks;
    int obstacles;
    Velora::Tidewatch::Solver::LevelSolver::Result solution;
    // Computed for unsolved levels too, but shown and charted only when solution.found is true.
    float difficulty;
};

// format has to hold exactly one conversion for a double, such as "%6.1f"; the width in it keeps
// the columns aligned. Text beyond 47 characters is cut.
std::string Cell(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

int RunStats(CliContext& context) {
    const Engine::Result<CliArguments> parsed =
        CliArguments::Parse(context.args, {"--time-limit", "--svg"}, {"--json"}, 0, 1);
    if (!parsed)
        return context.BadInput("stats", parsed.Error());
    const CliArguments& args = parsed.Value();
    const Engine::Result<float> limit = TimeLimitArgument::From(args);
    if (!limit)
        return context.BadInput("stats", limit.Error());
    const float timeLimit = limit.Value();
    const bool json = args.Has("--json");
    const std::filesystem::path svgPath = args.Value("--svg").value_or("");
    const Engine::Result<LevelCatalog> catalog = args.Positional().empty()
                                                     ? LevelCatalog::OpenContent(context.contentDir)
                                                     : LevelCatalog::Open(args.Positional()[0]);
    if (!catalog)
        return context.BadInput("stats", "cannot read the levels: " + catalog.Error());
    std::ostream& out = context.out;

    using Velora::Tidewatch::Solver::DifficultyScore;
    // Only its boatSpeed is used here, as an input of the difficulty score.
    const Velora::Tidewatch::Solver::SolverModel model;
    StrokeRunner runner;
    std::vector<Row> rows;
    for (const std::string& name : catalog.Value().PlayOrder()) {
        const Engine::Result<CatalogLevel> found = catalog.Value().Find(name);
        // One level that cannot be loaded ends the command without a table, even when earlier
        // levels were already solved. A level without a stroke does not: it still gets its row.
        if (!found)
            return context.BadInput("stats", found.Error());
        const Velora::Tidewatch::Level& level = found.Value().level;
        const ConfirmedSolve solve = ConfirmedSolve::Run(level, timeLimit, runner);
        rows.push_back({name, static_cast<int>(level.CharactersList().size()), DifficultyScore::Coins(level),
                        DifficultyScore::Rocks(level), static_cast<int>(level.MovingObstaclesList().size()),
                        solve.solution, DifficultyScore::Of(level, solve.solution, model.boatSpeed)});
    }

    // Stays true when there are no rows, so an empty play order ends with OK.
    bool allSolved = true;
    // An unsolved level keeps its place as an empty entry, so that entry i still belongs to row i:
    // solved, unsolved, solved gives a score, nothing, a score.
    std::vector<std::optional<float>> scores;
    for (const Row& row : rows) {
        allSolved = allSolved && row.solution.found;
        scores.push_back(row.solution.found ? std::optional<float>(row.difficulty) : std::nullopt);
    }
    if (json) {
        nlohmann::ordered_json table = nlohmann::ordered_json::array();
        int number = 1;
        for (const Row& row : rows) {
            nlohmann::ordered_json entry;
            entry["number"] = number++;
            entry["level"] = row.name;
            entry["swimmers"] = row.swimmers;
            entry["coins"] = row.coins;
            entry["rocks"] = row.rocks;
            entry["obstacles"] = row.obstacles;
            entry["solved"] = row.solution.found;
            if (row.solution.found) {
                entry["length"] = row.solution.length;
                entry["tightestMargin"] = row.solution.tightestMargin;
                entry["detours"] = row.solution.detours;
                entry["difficulty"] = row.difficulty;
            } else {
                entry["reason"] = row.solution.reason;
            }
            entry["solverSeconds"] = row.solution.seconds;
            table.push_back(entry);
        }
        out << table.dump(2) << "\n";
    } else {
        out << "  #  level               swimmers coins rocks obstacles  length  margin s  detours  solver s "
               " "
               "difficulty\n";
        int number = 1;
        for (const Row& row : rows) {
            char line[256];
            // %-20s pads a short name but does not cut a long one, which pushes the rest of its
            // row to the right. snprintf limits this part of the row to 255 characters.
            std::snprintf(line, sizeof line, "%3d  %-20s %8d %5d %5d %9d  ", number++, row.name.c_str(),
                          row.swimmers, row.coins, row.rocks, row.obstacles);
            out << line;
            if (row.solution.found)
                out << Cell("%6.1f", static_cast<double>(row.solution.length))
                    << Cell("  %8.2f", static_cast<double>(row.solution.tightestMargin))
                    << Cell("  %7.0f", row.solution.detours)
                    << Cell("  %8.3f", static_cast<double>(row.solution.seconds))
                    << Cell("  %10.1f", static_cast<double>(row.difficulty)) << "\n";
            else
                out << "no three-star stroke found (" << row.solution.reason << ")"
                    << Cell(", %.3f s", static_cast<double>(row.solution.seconds)) << "\n";
        }
    }
    // The chart comes after the table, so when its write fails the table is already on out, but
    // the command still ends through BadInput.
    if (!svgPath.empty()) {
        const Engine::Result<void> written =
            Engine::AtomicFile::WriteFile(svgPath, DifficultyChart::Svg(scores));
        if (!written)
            return context.BadInput("stats", "cannot write the chart: " + written.Error());
    }
    return allSolved ? ExitStatus::OK : ExitStatus::CHECK_FAILED;
}
