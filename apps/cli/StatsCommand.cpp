#include "apps/cli/StatsCommand.h"

#include "apps/cli/ConfirmedSolve.h"
#include "apps/cli/DifficultyChart.h"
#include "apps/cli/StrokeRunner.h"
#include "apps/cli/TimeLimitArgument.h"
#include "apps/cli/solver/DifficultyScore.h"
#include "content/ContentDirectory.h"
#include "engine/storage/AtomicFile.h"
#include "game/levels/LevelFile.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

constexpr float DEFAULT_TIME_LIMIT = 30.0f;

struct Row {
    std::string name;
    int swimmers;
    int coins;
    int rocks;
    int obstacles;
    Velora::Tidewatch::Solver::LevelSolver::Result solution;
    float difficulty;
};

int Usage(std::ostream& err, const std::string& message) {
    err << "tidewatch-cli stats: " << message << "\n"
        << "usage: tidewatch-cli stats [LEVELS_DIR] [--json] [--svg FILE] [--time-limit S]\n";
    return 2;
}

std::string Cell(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The level file names of a levels database, in play order.
Engine::Result<std::vector<std::string>> PlayOrder(const std::filesystem::path& database) {
    using Names = Engine::Result<std::vector<std::string>>;
    const Engine::Result<std::string> text = Engine::AtomicFile::ReadFile(database);
    if (!text)
        return Names::Failure(text.Error());
    const nlohmann::json document = nlohmann::json::parse(text.Value(), nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("levelsList") ||
        !document["levelsList"].is_array())
        return Names::Failure(database.string() + ": levelsList: not a list of level file names");
    std::vector<std::string> names;
    for (const nlohmann::json& name : document["levelsList"]) {
        if (!name.is_string())
            return Names::Failure(database.string() + ": levelsList: not a list of level file names");
        names.push_back(name.get<std::string>());
    }
    return Names::Success(std::move(names));
}

} // namespace

int RunStats(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
             const std::filesystem::path& contentDir) {
    std::optional<std::filesystem::path> levelsDir;
    std::filesystem::path svgPath;
    float timeLimit = DEFAULT_TIME_LIMIT;
    bool json = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--svg" || args[i] == "--time-limit") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return Usage(err, std::string(args[i]) + " needs a value");
            if (args[i] == "--svg") {
                svgPath = args[++i];
            } else {
                const std::optional<float> seconds = TimeLimitArgument::Parse(args[++i]);
                if (!seconds)
                    return Usage(err, "--time-limit: not a number of seconds above 0: \"" +
                                          std::string(args[i]) + "\"");
                timeLimit = *seconds;
            }
        } else if (!levelsDir && !args[i].starts_with("--")) {
            levelsDir = std::filesystem::path(args[i]);
        } else {
            return Usage(err, "unknown argument \"" + std::string(args[i]) + "\"");
        }
    }
    if (!levelsDir) {
        using Velora::Tidewatch::Content::ContentDirectory;
        const Engine::Result<std::filesystem::path> folder = ContentDirectory::Open(contentDir);
        if (!folder) {
            err << "tidewatch-cli stats: cannot read the content: " << folder.Error() << "\n";
            return 2;
        }
        levelsDir = folder.Value() / "levels";
    }
    const Engine::Result<std::vector<std::string>> names = PlayOrder(*levelsDir / "levels.json");
    if (!names) {
        err << "tidewatch-cli stats: cannot read the levels: " << names.Error() << "\n";
        return 2;
    }

    using Velora::Tidewatch::Solver::DifficultyScore;
    const Velora::Tidewatch::Solver::SolverModel model;
    StrokeRunner runner;
    std::vector<Row> rows;
    for (const std::string& name : names.Value()) {
        const Engine::Result<Velora::Tidewatch::Level> level =
            Velora::Tidewatch::LevelFile::Read(*levelsDir / name);
        if (!level) {
            err << "tidewatch-cli stats: " << level.Error() << "\n";
            return 2;
        }
        const ConfirmedSolve solve = ConfirmedSolve::Run(level.Value(), timeLimit, runner);
        rows.push_back({name, static_cast<int>(level.Value().CharactersList().size()),
                        DifficultyScore::Coins(level.Value()), DifficultyScore::Rocks(level.Value()),
                        static_cast<int>(level.Value().MovingObstaclesList().size()), solve.solution,
                        DifficultyScore::Of(level.Value(), solve.solution, model.boatSpeed)});
    }

    bool allSolved = true;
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
    if (!svgPath.empty()) {
        const Engine::Result<void> written =
            Engine::AtomicFile::WriteFile(svgPath, DifficultyChart::Svg(scores));
        if (!written) {
            err << "tidewatch-cli stats: cannot write the chart: " << written.Error() << "\n";
            return 2;
        }
    }
    return allSolved ? 0 : 1;
}
