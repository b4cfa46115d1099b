// The levels database document, read against the game's own level files and templates: bad input fails
// with a message naming the document; a database that reads holds levels, finds a level for any index
// and is left with one entry per item kind by the authoring repair.
#include "content/templates/GameTemplates.h"
#include "fuzz/FuzzSupport.h"
#include "game/levels/LevelsDatabaseFile.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace {
using namespace Velora;
using namespace Velora::Tidewatch;

const TemplateRegistry& Templates() {
    static const TemplateRegistry templates = Content::GameTemplates();
    return templates;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    Templates();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = std::filesystem::path(TIDEWATCH_CONTENT_DIR) / "levels";
    Engine::Result<LevelsDatabase> read =
        LevelsDatabaseFile::Parse(FuzzSupport::Text(data, size), "fuzz-levels.json", folder, &Templates());
    if (!read) {
        FuzzSupport::Check(read.Error().find("fuzz-levels.json") != std::string::npos,
                           "a refusal names the document: " + read.Error());
        return 0;
    }
    LevelsDatabase& database = read.Value();
    const int amount = database.LevelsAmount();
    FuzzSupport::Check(amount > 0, "a database that reads holds a level");
    for (const int index : {0, amount - 1, amount, INT_MAX}) {
        const Level* level = database.GetLevelByIndex(index);
        FuzzSupport::Check(level == &database.LevelsList()[static_cast<std::size_t>(index % amount)],
                           "levels repeat after the last");
    }
    database.AddMissingItems();
    FuzzSupport::Check(database.Items().size() == ALL_ITEMS.size(), "the repair leaves one entry per kind");
    for (const Item kind : ALL_ITEMS)
        FuzzSupport::Check(database.GetItem(kind) != nullptr && database.GetItem(kind)->Item() == kind,
                           "the repair leaves an entry for every kind");
    return 0;
}
