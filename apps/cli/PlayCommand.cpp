/*
 * Plays a stroke file on one level and reports the result as text or JSON. RunPlay checks the
 * arguments, then opens the catalog, the level and the stroke, and any failure there returns
 * before the run starts. The run yields one StrokeResult, which both printers and the star check
 * share. The report is printed before the stars are compared, so a run that misses its target
 * still shows what happened.
 */
#include "apps/cli/PlayCommand.h"

#include "apps/cli/CliArguments.h"
#include "apps/cli/CliContext.h"
#include "apps/cli/ExitStatus.h"
#include "apps/cli/LevelCatalog.h"
#include "apps/cli/StrokeRunner.h"
#include "apps/cli/TextTable.h"
#include "game/levels/LevelStrokeFile.h"

#include <charconv>
#include <iomanip>
#include <nlohmann/json.hpp>

namespace {

std::string Fixed(float value) {
    return TextTable::Number(value);
}

// ordered_json writes the keys in the order they are assigned here, so moving a line changes the
// output.
void PrintJson(std::ostream& out, const CatalogLevel& level, const std::string& strokeFile,
               const Velora::Tidewatch::LevelStroke& stroke, const StrokeResult& result) {
    nlohmann::ordered_json document;
    document["level"] = level.name;
    document["number"] = level.number;
    document["stroke"] = strokeFile;
    document["strokeLength"] = stroke.Length();
    document["outcome"] = StrokeResult::OutcomeName(result.outcome);
    document["stars"] = result.stars;
    document["swimmers"] = result.swimmers;
    document["swimmersSaved"] = result.swimmersSaved;
    document["swimmersDrowned"] = result.swimmersDrowned;
    document["coins"] = result.coins;
    document["coinsPicked"] = result.coinsPicked;
    document["boatSank"] = result.boatSank;
    document["drawSeconds"] = result.drawSeconds;
    document["endSeconds"] = result.endSeconds;
    document["pathLength"] = result.pathLength;
    // Written as an array of two numbers, x then z; the height y is left out.
    document["boatPosition"] = {result.boatPosition.x, result.boatPosition.z};
    nlohmann::ordered_json margins = nlohmann::ordered_json::array();
    // A negative entry is written as null instead of being dropped, so the others keep their
    // positions: {3.5, -1} becomes [3.5, null].
    for (float left : result.savedWithSecondsLeft)
        margins.push_back(left >= 0.0f ? nlohmann::ordered_json(left) : nlohmann::ordered_json());
    document["savedWithSecondsLeft"] = std::move(margins);
    out << document.dump(2) << "\n";
}

void PrintText(std::ostream& out, const CatalogLevel& level, const std::string& strokeFile,
               const Velora::Tidewatch::LevelStroke& stroke, const StrokeResult& result) {
    // setw holds for the next item only, so the key is padded to 10 characters and the value is
    // not: "level" gets five spaces after it.
    auto line = [&out](const char* key, const std::string& value) {
        out << std::left << std::setw(10) << key << value << "\n";
    };
    // The number is put in front only when it is above 0; otherwise the name stands alone.
    line("level", (level.number > 0 ? std::to_string(level.number) + "  " : std::string()) + level.name);
    line("stroke", strokeFile + ": " + std::to_string(stroke.points.size()) + " points, " +
                       Fixed(stroke.Length()) + " units, drawn in " + Fixed(result.drawSeconds) + " s");
    // Built up in steps: stars are added only for a win, and the sinking only when the boat sank.
    std::string outcome = StrokeResult::OutcomeName(result.outcome);
    if (result.outcome == StrokeResult::Outcome::Won)
        outcome += ", " + std::to_string(result.stars) + (result.stars == 1 ? " star" : " stars");
    if (result.boatSank)
        outcome += " (the boat hit an obstacle)";
    line("outcome", outcome);
    line("swimmers", std::to_string(result.swimmersSaved) + " of " + std::to_string(result.swimmers) +
                         " saved, " + std::to_string(result.swimmersDrowned) + " drowned");
    line("coins", std::to_string(result.coinsPicked) + " of " + std::to_string(result.coins) + " picked");
    line("end", Fixed(result.endSeconds) + " s after the finger lifted");
    line("path", Fixed(result.pathLength) + " units, the boat's path made from the stroke");
    // With nobody saved there is no countdown to be tightest, so the line is left out.
    if (result.swimmersSaved > 0)
        line("margin", Fixed(result.TightestMargin()) + " s left on the tightest countdown");
}

} // namespace

int RunPlay(CliContext& context) {
    const Engine::Result<CliArguments> parsed =
        CliArguments::Parse(context.args, {"--stroke", "--expect-stars"}, {"--json"}, 1, 1);
    if (!parsed)
        return context.BadInput("play", parsed.Error());
    const CliArguments& args = parsed.Value();
    const std::optional<std::string> strokeFile = args.Value("--stroke");
    if (!strokeFile)
        return context.BadInput("play", "--stroke FILE is required");
    // 0 stands for "no expectation". The option accepts only 1 to 3, so it cannot be confused with
    // a given value.
    int expectedStars = 0;
    if (const std::optional<std::string> stars = args.Value("--expect-stars")) {
        // from_chars stops at the first character it cannot use, so end has to be checked too:
        // "3x" gives 3 with end at the "x" and is refused. An empty value, " 2" and "+2" fail with
        // an error code.
        const auto [end, problem] =
            std::from_chars(stars->data(), stars->data() + stars->size(), expectedStars);
        if (problem != std::errc() || end != stars->data() + stars->size() || expectedStars < 1 ||
            expectedStars > 3)
            return context.BadInput("play", "--expect-stars takes 1, 2 or 3 (got \"" + *stars + "\")");
    }

    const Engine::Result<LevelCatalog> catalog = LevelCatalog::OpenContent(context.contentDir);
    if (!catalog)
        return context.BadInput("play", catalog.Error());
    const Engine::Result<CatalogLevel> level = catalog.Value().Find(args.Positional()[0]);
    if (!level)
        return context.BadInput("play", level.Error());
    const Engine::Result<Velora::Tidewatch::LevelStroke> stroke =
        Velora::Tidewatch::LevelStrokeFile::Read(*strokeFile);
    if (!stroke)
        return context.BadInput("play", stroke.Error());

    // Everything that can be refused as input has been read by now; from here on the command ends
    // with OK or CHECK_FAILED.
    StrokeRunner runner;
    const StrokeResult result = runner.Play(level.Value().level, stroke.Value().points);
    if (args.Has("--json"))
        PrintJson(context.out, level.Value(), *strokeFile, stroke.Value(), result);
    else
        PrintText(context.out, level.Value(), *strokeFile, stroke.Value(), result);
    // The expectation is a minimum: with 2 expected, 3 stars pass and 1 fails. A run that was not
    // won fails whatever its star count. The message goes to err, so JSON on the output stays
    // whole.
    if (expectedStars > 0 && (result.outcome != StrokeResult::Outcome::Won || result.stars < expectedStars)) {
        context.err << "tidewatch-cli play: expected " << expectedStars << " stars, got "
                    << (result.outcome == StrokeResult::Outcome::Won ? std::to_string(result.stars) : "none")
                    << "\n";
        return ExitStatus::CHECK_FAILED;
    }
    return ExitStatus::OK;
}
