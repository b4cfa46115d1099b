/*
 * Turns a JSON database document into a LevelsDatabase. Read loads the text and passes it to Parse
 * with the file's own folder; Parse checks the top-level keys, builds the items, then reads the
 * listed levels through LevelFile. Malformed structure fails the whole result, while an unusable
 * level name, an unreadable level or an unknown template is logged and passed over. Messages
 * follow that split: the shared reader holds the error that is returned, a temporary one words an
 * error that is only logged. ReadPlayOrder takes the names alone and opens no level.
 */
#include "game/levels/LevelsDatabaseFile.h"

#include "engine/runtime/Log.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelJsonReader.h"
#include "game/levels/TemplateRegistry.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace Velora::Tidewatch {

namespace {
using Json = nlohmann::json;
using Reader = LevelJsonReader;

// The match is exact and case-sensitive: "item" gives nullopt, which ReadItemEntry turns into a
// failure. That failure's message spells out the accepted names, so a new category has to be added
// there too.
std::optional<LevelItem::Category> ParseCategory(std::string_view name) {
    if (name == "StartPoint")
        return LevelItem::Category::StartPoint;
    if (name == "Character")
        return LevelItem::Category::Character;
    if (name == "MovingObstacle")
        return LevelItem::Category::MovingObstacle;
    if (name == "Item")
        return LevelItem::Category::Item;
    return std::nullopt;
}

// Level files are named relative to the database and stay in its folder.
bool IsPlainFileName(const std::string& name) {
    // The explicit length 3 keeps the null character in the search set; a view made from the
    // literal alone would stop before it. "a.json" passes, "sub/a.json" and ".." do not.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// Appends one item and returns true, or returns false with the message in reader and out
// unchanged. The caller relies on this and returns reader.Error() straight away.
bool ReadItemEntry(Reader& reader, const Json& value, const std::string& path,
                   const TemplateRegistry* templates, std::vector<LevelItem>& out) {
    if (!reader.IsObject(value, path) ||
        !reader.OnlyKeys(value, path, {"item", "template", "category", "spawnPosition"}))
        return false;
    Item kind = Item::StartPoint;
    std::string templateName;
    std::string categoryName;
    glm::vec3 spawnPosition{0.0f};
    if (!reader.ItemKind(value, path, "item", kind, true) ||
        !reader.String(value, path, "template", templateName, false) ||
        !reader.String(value, path, "category", categoryName, false) ||
        !reader.Vector(value, path, "spawnPosition", spawnPosition, false))
        return false;
    // The kind supplies the category unless the entry names one. An empty string in the file
    // counts the same as no category, so it keeps the default instead of failing.
    LevelItem::Category category = LevelItem::DefaultCategory(kind);
    if (!categoryName.empty()) {
        const std::optional<LevelItem::Category> parsed = ParseCategory(categoryName);
        if (!parsed)
            return reader.Fail(Reader::Field(path, "category"),
                               "unknown category '" + categoryName +
                                   "' (StartPoint, Character, MovingObstacle or Item)");
        category = *parsed;
    }
    // Starts with the name alone, so a name that cannot be resolved, or is not looked up because
    // templates is null, still reaches the item.
    Engine::Template bound{templateName, {}};
    if (templates != nullptr && !templateName.empty()) {
        if (const Engine::Template* found = templates->Find(templateName)) {
            bound = *found;
        } else {
            // A reader of its own words the message, so the shared reader gets no error for an
            // entry that is still accepted.
            Reader problem{reader.Source()};
            problem.Fail(Reader::Field(path, "template"), "no template named '" + templateName + "'");
            Engine::Log::Error(problem.Error());
        }
    }
    out.emplace_back(kind, std::move(bound), category, spawnPosition);
    return true;
}
} // namespace

Engine::Result<LevelsDatabase> LevelsDatabaseFile::Read(const std::filesystem::path& path,
                                                        const TemplateRegistry* templates) {
    Reader reader{path.string()};
    std::string text;
    if (!reader.ReadFile(path, text))
        return Engine::Result<LevelsDatabase>::Failure(reader.Error());
    // The parent path of "levels/db.json" is "levels". A bare "db.json" gives an empty folder, so
    // its level names resolve against the working directory.
    return Parse(text, path.string(), path.parent_path(), templates);
}

Engine::Result<LevelsDatabase> LevelsDatabaseFile::Parse(std::string_view text, std::string_view source,
                                                         const std::filesystem::path& levelsFolder,
                                                         const TemplateRegistry* templates) {
    Reader reader{std::string(source)};
    Json document;
    // levelsList is asked for as required and used below without a null check; items is optional,
    // and null then means the document has none.
    const Json* levelNames = nullptr;
    const Json* itemEntries = nullptr;
    if (!reader.Parse(text, document) || !reader.OnlyKeys(document, "", {"levelsList", "items"}) ||
        !reader.Array(document, "", "levelsList", levelNames, true) ||
        !reader.Array(document, "", "items", itemEntries, false))
        return Engine::Result<LevelsDatabase>::Failure(reader.Error());

    // One bad entry here fails the whole database, unlike a level that cannot be read, which is
    // skipped.
    std::vector<LevelItem> items;
    if (itemEntries != nullptr)
        for (size_t i = 0; i < itemEntries->size(); ++i)
            if (!ReadItemEntry(reader, (*itemEntries)[i], Reader::Element("items", i), templates, items))
                return Engine::Result<LevelsDatabase>::Failure(reader.Error());

    std::vector<Level> levels;
    std::vector<std::string> files;
    for (size_t i = 0; i < levelNames->size(); ++i) {
        const std::string field = Reader::Element("levelsList", i);
        const Json& entry = (*levelNames)[i];
        // An entry of the wrong JSON type is an error in the document itself and fails it; a
        // string that is merely unusable as a file name is skipped below.
        if (!entry.is_string()) {
            reader.Fail(field, "must be the file name of a level");
            return Engine::Result<LevelsDatabase>::Failure(reader.Error());
        }
        const std::string name = entry.get<std::string>();
        if (!IsPlainFileName(name)) {
            Reader problem{reader.Source()};
            problem.Fail(field, "'" + name + "' is not a file name in the database's folder; level left out");
            Engine::Log::Error(problem.Error());
            continue;
        }
        Engine::Result<Level> level = LevelFile::Read(levelsFolder / name);
        if (!level) {
            Engine::Log::Error(level.Error() + "; level left out");
            continue;
        }
        // Both lists grow together, so files[i] names the file of levels[i]. If b of a, b, c
        // cannot be read, both hold a and c, and c has index 1 here but index 2 in ReadPlayOrder.
        levels.push_back(std::move(level.Value()));
        files.push_back(name);
    }
    // Reached with an empty levelsList as well as when every listed level was skipped.
    if (levels.empty()) {
        reader.Fail("levelsList", "holds no level that could be read");
        return Engine::Result<LevelsDatabase>::Failure(reader.Error());
    }
    LevelsDatabase database(std::move(levels), std::move(items));
    database.SetLevelFiles(std::move(files));
    return Engine::Result<LevelsDatabase>::Success(std::move(database));
}

// Checks less than Parse: other top-level keys and names with folders in them are accepted, and an
// empty list succeeds with no names. A single entry that is not a string still fails the call.
Engine::Result<std::vector<std::string>>
LevelsDatabaseFile::ReadPlayOrder(const std::filesystem::path& path) {
    using Names = Engine::Result<std::vector<std::string>>;
    Reader reader{path.string()};
    std::string text;
    Json document;
    const Json* levelNames = nullptr;
    if (!reader.ReadFile(path, text) || !reader.Parse(text, document) ||
        !reader.Array(document, "", "levelsList", levelNames, true))
        return Names::Failure(reader.Error());
    std::vector<std::string> names;
    for (size_t i = 0; i < levelNames->size(); ++i) {
        if (!(*levelNames)[i].is_string()) {
            reader.Fail(Reader::Element("levelsList", i), "must be the file name of a level");
            return Names::Failure(reader.Error());
        }
        names.push_back((*levelNames)[i].get<std::string>());
    }
    return Names::Success(std::move(names));
}

} // namespace Velora::Tidewatch
