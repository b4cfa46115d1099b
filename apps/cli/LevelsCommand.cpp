/*
 * Lists the catalog's play order as a text table or, with --json, as a JSON array. One loop fills
 * the table and the JSON rows side by side, so both forms hold the same levels in the same order
 * and the choice between them waits until printing. A level that cannot be read still gets a row
 * and changes the exit status, while bad arguments or a catalog that does not open end the command
 * before anything reaches the output.
 */
#include "apps/cli/LevelsCommand.h"

#include "apps/cli/CliArguments.h"
#include "apps/cli/CliContext.h"
#include "apps/cli/ExitStatus.h"
#include "apps/cli/LevelCatalog.h"
#include "apps/cli/TextTable.h"
#include "game/levels/Item.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {
// Walks the whole item list on each call, so the caller pays one pass per kind it asks for.
int Count(const Velora::Tidewatch::Level& level, Velora::Item kind) {
    return static_cast<int>(
        std::count_if(level.ItemsList().begin(), level.ItemsList().end(),
                      [kind](const Velora::ItemSave& item) { return item.Type() == kind; }));
}
} // namespace

int RunLevels(CliContext& context) {
    const Engine::Result<CliArguments> args = CliArguments::Parse(context.args, {}, {"--json"}, 0, 0);
    if (!args) {
        context.err << "tidewatch-cli levels: " << args.Error() << "\n";
        return ExitStatus::BAD_INPUT;
    }
    const Engine::Result<LevelCatalog> catalog = LevelCatalog::OpenContent(context.contentDir);
    if (!catalog) {
        context.err << "tidewatch-cli levels: " << catalog.Error() << "\n";
        return ExitStatus::BAD_INPUT;
    }
    TextTable table({"#", "file", "swimmers", "coins", "rocks", "obstacles", "wait (s)"});
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    bool allRead = true;
    for (size_t i = 0; i < catalog.Value().PlayOrder().size(); ++i) {
        const std::string& name = catalog.Value().PlayOrder()[i];
        // Find is asked by play number, which counts from 1: index 0 looks up "1".
        const Engine::Result<CatalogLevel> level = catalog.Value().Find(std::to_string(i + 1));
        if (!level) {
            // The loop goes on, so one unreadable level does not hide those after it. The table
            // points to validate; only the JSON row carries the reader's error.
            allRead = false;
            table.AddRow({std::to_string(i + 1), name, "(does not read: run validate)"});
            rows.push_back({{"number", i + 1}, {"file", name}, {"error", level.Error()}});
            continue;
        }
        const Velora::Tidewatch::Level& l = level.Value().level;
        const int swimmers = static_cast<int>(l.CharactersList().size());
        const int coins = Count(l, Velora::Item::Coin);
        const int rocks = Count(l, Velora::Item::Rock);
        const int obstacles = static_cast<int>(l.MovingObstaclesList().size());
        table.AddRow({std::to_string(i + 1), name, std::to_string(swimmers), std::to_string(coins),
                      std::to_string(rocks), std::to_string(obstacles),
                      TextTable::Number(l.MaxWaitingDuration(), 1)});
        rows.push_back({{"number", i + 1},
                        {"file", name},
                        {"swimmers", swimmers},
                        {"coins", coins},
                        {"rocks", rocks},
                        {"obstacles", obstacles},
                        {"maxWaitingDuration", l.MaxWaitingDuration()}});
    }
    // The summary line stays out of the JSON branch, so the output there is a single document a
    // parser can take whole.
    if (args.Value().Has("--json")) {
        context.out << rows.dump(2) << "\n";
    } else {
        context.out << catalog.Value().PlayOrder().size() << " levels in "
                    << catalog.Value().Folder().string() << "\n\n";
        table.Print(context.out);
    }
    return allRead ? ExitStatus::OK : ExitStatus::CHECK_FAILED;
}
