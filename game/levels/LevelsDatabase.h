#pragma once

#include "game/levels/Level.h"
#include "game/levels/LevelItem.h"

#include <string>
#include <vector>

namespace Velora::Tidewatch {

/// All levels in play order, and the template bound to each item kind.
class LevelsDatabase {
public:
    LevelsDatabase() = default;
    LevelsDatabase(std::vector<Level> levelsList, std::vector<LevelItem> items);
    ~LevelsDatabase();
    LevelsDatabase(const LevelsDatabase&) = default;
    LevelsDatabase& operator=(const LevelsDatabase&) = default;
    LevelsDatabase(LevelsDatabase&&) = default;
    LevelsDatabase& operator=(LevelsDatabase&&) = default;

    /// Makes this database the one in use.
    void Init();
    /// The database in use, or null before any Init (and after the runtime shut down).
    static LevelsDatabase* Data();

    const std::vector<Level>& LevelsList() const { return levelsList; }
    void SetLevelsList(std::vector<Level> value) { levelsList = std::move(value); }
    int LevelsAmount() const { return static_cast<int>(levelsList.size()); }
    const std::vector<LevelItem>& Items() const { return items; }
    /// The file name each level was read from, in the levels' order; empty for a database built in code.
    const std::vector<std::string>& LevelFiles() const { return levelFiles; }
    void SetLevelFiles(std::vector<std::string> value) { levelFiles = std::move(value); }
    /// The file name of the level at index modulo the level count (as GetLevelByIndex picks it), or empty
    /// when the database does not know it.
    std::string LevelFileByIndex(int index) const;

    /// The level at index modulo the level count, so the levels repeat after the last. Null, with an
    /// error logged, for a negative index or a database without levels.
    const Level* GetLevelByIndex(int index) const;
    /// The first entry for the kind, or null.
    const LevelItem* GetItem(Item itemType) const;
    /// Authoring repair: leaves exactly one entry per kind, the last of several surviving, and appends an
    /// entry without template for each missing kind in ascending order.
    void AddMissingItems();

private:
    std::vector<Level> levelsList;
    std::vector<LevelItem> items;
    std::vector<std::string> levelFiles;
};

} // namespace Velora::Tidewatch
