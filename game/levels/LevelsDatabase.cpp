/*
 * Holds the levels and item entries, and tracks which database is in use through a pointer in the
 * run state. Init registers the object and Data hands it out. The pointer does not own the
 * database, and copying or moving one does not register the new object, so the registered one must
 * stay in place while it is used.
 */
#include "game/levels/LevelsDatabase.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"

#include <algorithm>
#include <string>

namespace Velora::Tidewatch {

namespace {
struct LevelsDatabaseState {
    LevelsDatabase* instance = nullptr;
};

// The database in use; a fresh runtime starts without one.
LevelsDatabase*& Instance() {
    return Engine::RunState<LevelsDatabaseState>().instance;
}
} // namespace

LevelsDatabase::LevelsDatabase(std::vector<Level> levelsList, std::vector<LevelItem> items)
    : levelsList(std::move(levelsList)), items(std::move(items)) {}

LevelsDatabase::~LevelsDatabase() {
    // Destroying a copy or a replaced database must not unregister the one in use.
    if (Instance() == this)
        Instance() = nullptr;
}

void LevelsDatabase::Init() {
    Instance() = this;
}

LevelsDatabase* LevelsDatabase::Data() {
    return Instance();
}

const Level* LevelsDatabase::GetLevelByIndex(int index) const {
    if (levelsList.empty() || index < 0) {
        Engine::Log::Error("[Levels Database]: level index " + std::to_string(index) + " is out of range (" +
                           std::to_string(levelsList.size()) + " levels)");
        return nullptr;
    }
    // With 5 levels, index 7 gives level 2. The pointer refers into the list and dangles once the
    // list is replaced.
    return &levelsList[static_cast<size_t>(index) % levelsList.size()];
}

std::string LevelsDatabase::LevelFileByIndex(int index) const {
    // Names are used only when there is one per level, otherwise they could not be matched by
    // index.
    if (index < 0 || levelsList.empty() || levelFiles.size() != levelsList.size())
        return {};
    return levelFiles[static_cast<size_t>(index) % levelFiles.size()];
}

const LevelItem* LevelsDatabase::GetItem(Item itemType) const {
    for (const LevelItem& entry : items)
        if (entry.Item() == itemType)
            return &entry;
    return nullptr;
}

void LevelsDatabase::AddMissingItems() {
    std::vector<LevelItem> working = items;
    std::vector<Item> missing(ALL_ITEMS.begin(), ALL_ITEMS.end());
    // Walking backwards keeps the last of several entries for one kind.
    for (size_t i = working.size(); i-- > 0;) {
        // A kind leaves missing when first met from the back, so an earlier entry of that kind is
        // no longer found and is erased. The erase shifts only entries already visited.
        auto kind = std::find(missing.begin(), missing.end(), working[i].Item());
        if (kind != missing.end()) {
            missing.erase(kind);
        } else {
            Engine::Log::Warning("There was levelItems for same Item");
            working.erase(working.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (Item kind : missing)
        working.emplace_back(kind);
    items = std::move(working);
}

} // namespace Velora::Tidewatch
