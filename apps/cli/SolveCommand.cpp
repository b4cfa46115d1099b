#include "apps/cli/SolveCommand.h"

#include "apps/cli/ConfirmedSolve.h"
#include "apps/cli/LevelPathArgument.h"
#include "apps/cli/StrokeRunner.h"
#include "apps/cli/TimeLimitArgument.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelStrokeFile.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr float DEFAULT_TIME_LIMIT = 30.0f;

std::string Fixed(float value, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
    return text;
}

std::string TargetName(int target, size_t swimmers) {
    const size_t t = static_cast<size_t>(target);
    return t < swimmers ? "swimmer " + std::to_string(t + 1) : "coin " + std::to_string(t - swimmers + 1);
}

const char* OutcomeName(StrokeResult::Outcome outcome) {
    switch (outcome) {
    case StrokeResult::Outcome::Won:
        return "won";
    case StrokeResult::Outcome::Lost:
        return "lost";
    case StrokeResult::Outcome::Undecided:
        break;
    }
    return "undecided";
}

int Usage(std::ostream& err, const std::string& message) {
    err << "tidewatch-cli solve: " << message << "\n"
        << "usage: tidewatch-cli solve LEVEL [--time-limit S] [--out FILE] [--json]\n";
    return 2;
}

} // namespace

int RunSolve(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
             const std::filesystem::path& contentDir) {
    std::optional<std::string_view> levelArgument;
    std::filesystem::path outPath;
    float timeLimit = DEFAULT_TIME_LIMIT;
    bool json = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--time-limit" || args[i] == "--out") {
            if (i + 1 >= args.size())
                return Usage(err, std::string(args[i]) + " needs a value");
            const std::string_view value = args[++i];
            if (args[i - 1] == "--out") {
                outPath = value;
            } else {
                const std::optional<float> seconds = TimeLimitArgument::Parse(value);
                if (!seconds)
                    return Usage(err, "--time-limit: not a number of seconds above 0: \"" +
                                          std::string(value) + "\"");
                timeLimit = *seconds;
            }
        } else if (!levelArgument && !args[i].starts_with("--")) {
            levelArgument = args[i];
        } else {
            return Usage(err, "unknown argument \"" + std::string(args[i]) + "\"");
        }
    }
    if (!levelArgument)
        return Usage(err, "no level given");
    const Engine::Result<std::filesystem::path> levelPath =
        LevelPathArgument::Resolve(*levelArgument, contentDir);
    if (!levelPath)
        return Usage(err, levelPath.Error());
    const Engine::Result<Velora::Tidewatch::Level> level =
        Velora::Tidewatch::LevelFile::Read(levelPath.Value());
    if (!level) {
        err << "tidewatch-cli solve: " << level.Error() << "\n";
        return 2;
    }
    const std::string levelName = levelPath.Value().filename().string();
    if (outPath.empty())
        outPath = levelPath.Value().parent_path() / "solutions" / levelName;

    StrokeRunner runner;
    const ConfirmedSolve solve = ConfirmedSolve::Run(level.Value(), timeLimit, runner);
    const auto& solution = solve.solution;
    const size_t swimmers = level.Value().CharactersList().size();
    if (solution.found) {
        std::error_code error;
        if (outPath.has_parent_path())
            std::filesystem::create_directories(outPath.parent_path(), error);
        const Engine::Result<void> written =
            Velora::Tidewatch::LevelStrokeFile::Write(solve.Stroke(levelName), outPath);
        if (!written) {
            err << "tidewatch-cli solve: cannot write the stroke: " << written.Error() << "\n";
            return 2;
        }
    }
    if (json) {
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
            report["outcome"] = OutcomeName(solve.played.outcome);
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
            << "\n  game:   " << OutcomeName(solve.played.outcome) << ", " << solve.played.stars << " stars, "
            << solve.played.swimmersSaved << "/" << solve.played.swimmers << " swimmers saved, "
            << solve.played.coinsPicked << "/" << solve.played.coins << " coins, ended "
            << Fixed(solve.played.endSeconds, 2) << " s after the release\n"
            << "  written to " << outPath.string() << "\n";
    }
    if (!solution.found) {
        err << levelName << ": no three-star stroke found (" << solution.reason << ", "
            << Fixed(solution.seconds, 3) << " s)\n";
        return 1;
    }
    return 0;
}
