#include "game/levels/LevelFile.h"

#include "game/levels/LevelJsonReader.h"
#include "game/levels/LevelJsonWriter.h"

#include <fstream>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

namespace Velora::Tidewatch {

namespace {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using Reader = LevelJsonReader;

// Below this the route generator treats start and finish as one point and the route has no direction.
constexpr float MIN_ROUTE_LENGTH = 0.00001f;

std::string_view RouteTypeName(MovingObstacleType type) {
    return type == MovingObstacleType::Circle ? "Circle" : "Linear";
}

std::optional<MovingObstacleType> ParseRouteType(std::string_view name) {
    if (name == "Linear")
        return MovingObstacleType::Linear;
    if (name == "Circle")
        return MovingObstacleType::Circle;
    return std::nullopt;
}

// Absent rotation means unrotated, absent scale means unscaled.
bool ReadItemSave(Reader& reader, const Json& value, const std::string& path, bool typeRequired,
                  ItemSave& out) {
    if (!reader.IsObject(value, path) ||
        !reader.OnlyKeys(value, path, {"type", "position", "rotation", "scale"}))
        return false;
    Item type = Item::Character;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    if (!reader.ItemKind(value, path, "type", type, typeRequired) ||
        !reader.Vector(value, path, "position", position, true) ||
        !reader.Vector(value, path, "rotation", rotation, false) ||
        !reader.Vector(value, path, "scale", scale, false))
        return false;
    out = ItemSave(type, position, rotation, scale);
    return true;
}

bool ReadCharacter(Reader& reader, const Json& value, const std::string& path, CharacterSave& out) {
    if (!reader.IsObject(value, path) || !reader.OnlyKeys(value, path, {"itemSave", "waitingPercentage"}))
        return false;
    auto itemValue = value.find("itemSave");
    if (itemValue == value.end())
        return reader.Fail(Reader::Field(path, "itemSave"), "is missing");
    ItemSave itemSave;
    float share = 0.0f;
    if (!ReadItemSave(reader, *itemValue, Reader::Field(path, "itemSave"), false, itemSave) ||
        !reader.Float(value, path, "waitingPercentage", share, true))
        return false;
    if (!(share > 0.0f && share <= 1.0f))
        return reader.Fail(Reader::Field(path, "waitingPercentage"),
                           "must be above 0 and at most 1 (got " + LevelJsonWriter::ShortestText(share) +
                               ")");
    out.SetItemSave(itemSave);
    out.SetWaitingPercentage(share);
    return true;
}

bool ReadObstacle(Reader& reader, const Json& value, const std::string& path, MovingObstacleSave& out) {
    if (!reader.IsObject(value, path) ||
        !reader.OnlyKeys(value, path,
                         {"type", "movementSpeed", "linearMovementStartPosition",
                          "linearMovementFinishPosition", "circlarMovementCenter", "circlarMovementRadius",
                          "loopedMovement", "inverseDirection"}))
        return false;
    MovingObstacleSave save;
    std::string typeName(RouteTypeName(save.type));
    if (!reader.String(value, path, "type", typeName, false))
        return false;
    const std::optional<MovingObstacleType> type = ParseRouteType(typeName);
    if (!type)
        return reader.Fail(Reader::Field(path, "type"),
                           "unknown route type '" + typeName + "' (Linear or Circle)");
    save.type = *type;
    if (!reader.Float(value, path, "movementSpeed", save.movementSpeed, false) ||
        !reader.Vector(value, path, "linearMovementStartPosition", save.linearMovementStartPosition, false) ||
        !reader.Vector(value, path, "linearMovementFinishPosition", save.linearMovementFinishPosition,
                       false) ||
        !reader.Vector(value, path, "circlarMovementCenter", save.circlarMovementCenter, false) ||
        !reader.Float(value, path, "circlarMovementRadius", save.circlarMovementRadius, false) ||
        !reader.Bool(value, path, "loopedMovement", save.loopedMovement, false) ||
        !reader.Bool(value, path, "inverseDirection", save.inverseDirection, false))
        return false;
    // The route generators cannot make a route from these; each would leave the obstacle without a
    // direction to face.
    if (save.type == MovingObstacleType::Circle && !(save.circlarMovementRadius > 0.0f))
        return reader.Fail(Reader::Field(path, "circlarMovementRadius"),
                           "must be above 0 (got " +
                               LevelJsonWriter::ShortestText(save.circlarMovementRadius) + ")");
    if (save.type == MovingObstacleType::Linear &&
        !(glm::distance(save.linearMovementStartPosition, save.linearMovementFinishPosition) >
          MIN_ROUTE_LENGTH))
        return reader.Fail(Reader::Field(path, "linearMovementFinishPosition"),
                           "equals linearMovementStartPosition; a straight route needs two distinct ends");
    out = save;
    return true;
}

bool ReadPlacedItem(Reader& reader, const Json& value, const std::string& path, ItemSave& out) {
    if (!ReadItemSave(reader, value, path, true, out))
        return false;
    if (!HasItemPool(out.Type()))
        return reader.Fail(Reader::Field(path, "type"),
                           "'" + std::string(ItemName(out.Type())) +
                               "' has no item pool (only Coin and Rock can be placed "
                               "as items)");
    return true;
}

template <class T, class ReadOne>
bool ReadList(Reader& reader, const Json& document, std::string_view key, std::vector<T>& out,
              ReadOne readOne) {
    const Json* list = nullptr;
    if (!reader.Array(document, "", key, list, false))
        return false;
    if (list == nullptr)
        return true;
    for (size_t i = 0; i < list->size(); ++i) {
        T entry;
        if (!readOne(reader, (*list)[i], Reader::Element(key, i), entry))
            return false;
        out.push_back(entry);
    }
    return true;
}

OrderedJson ItemSaveJson(const ItemSave& save) {
    OrderedJson out = OrderedJson::object();
    out["type"] = std::string(ItemName(save.Type()));
    out["position"] = LevelJsonWriter::Vector(save.Position());
    out["rotation"] = LevelJsonWriter::Vector(save.Rotation());
    out["scale"] = LevelJsonWriter::Vector(save.Scale());
    return out;
}
} // namespace

Engine::Result<Level> LevelFile::Parse(std::string_view text, std::string_view source) {
    Reader reader{std::string(source)};
    Json document;
    if (!reader.Parse(text, document) ||
        !reader.OnlyKeys(
            document, "",
            {"startPoint", "charactersList", "movingObstaclesList", "itemsList", "maxWaitingDuration"}))
        return Engine::Result<Level>::Failure(reader.Error());
    glm::vec3 startPoint{0.0f};
    float maxWaitingDuration = 5.0f;
    std::vector<CharacterSave> characters;
    std::vector<MovingObstacleSave> obstacles;
    std::vector<ItemSave> items;
    if (!reader.Vector(document, "", "startPoint", startPoint, true) ||
        !reader.Float(document, "", "maxWaitingDuration", maxWaitingDuration, false))
        return Engine::Result<Level>::Failure(reader.Error());
    if (!(maxWaitingDuration > 0.0f)) {
        reader.Fail("maxWaitingDuration",
                    "must be above 0 (got " + LevelJsonWriter::ShortestText(maxWaitingDuration) + ")");
        return Engine::Result<Level>::Failure(reader.Error());
    }
    if (!ReadList(reader, document, "charactersList", characters, ReadCharacter) ||
        !ReadList(reader, document, "movingObstaclesList", obstacles, ReadObstacle) ||
        !ReadList(reader, document, "itemsList", items, ReadPlacedItem))
        return Engine::Result<Level>::Failure(reader.Error());
    return Engine::Result<Level>::Success(Level(std::move(items), startPoint, std::move(characters),
                                                std::move(obstacles), glm::vec3(0.0f),
                                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f), maxWaitingDuration));
}

Engine::Result<Level> LevelFile::Read(const std::filesystem::path& path) {
    Reader reader{path.string()};
    std::string text;
    if (!reader.ReadFile(path, text))
        return Engine::Result<Level>::Failure(reader.Error());
    return Parse(text, path.string());
}

std::string LevelFile::ToText(const Level& level) {
    OrderedJson document = OrderedJson::object();
    document["startPoint"] = LevelJsonWriter::Vector(level.StartPoint());
    OrderedJson characters = OrderedJson::array();
    for (const CharacterSave& save : level.CharactersList()) {
        OrderedJson entry = OrderedJson::object();
        entry["itemSave"] = ItemSaveJson(save.ItemSave());
        entry["waitingPercentage"] = LevelJsonWriter::Number(save.WaitingPercentage());
        characters.push_back(std::move(entry));
    }
    document["charactersList"] = std::move(characters);
    OrderedJson obstacles = OrderedJson::array();
    for (const MovingObstacleSave& save : level.MovingObstaclesList()) {
        OrderedJson entry = OrderedJson::object();
        entry["type"] = std::string(RouteTypeName(save.type));
        entry["movementSpeed"] = LevelJsonWriter::Number(save.movementSpeed);
        entry["linearMovementStartPosition"] = LevelJsonWriter::Vector(save.linearMovementStartPosition);
        entry["linearMovementFinishPosition"] = LevelJsonWriter::Vector(save.linearMovementFinishPosition);
        entry["circlarMovementCenter"] = LevelJsonWriter::Vector(save.circlarMovementCenter);
        entry["circlarMovementRadius"] = LevelJsonWriter::Number(save.circlarMovementRadius);
        entry["loopedMovement"] = save.loopedMovement;
        entry["inverseDirection"] = save.inverseDirection;
        obstacles.push_back(std::move(entry));
    }
    document["movingObstaclesList"] = std::move(obstacles);
    OrderedJson items = OrderedJson::array();
    for (const ItemSave& save : level.ItemsList())
        items.push_back(ItemSaveJson(save));
    document["itemsList"] = std::move(items);
    document["maxWaitingDuration"] = LevelJsonWriter::Number(level.MaxWaitingDuration());
    return LevelJsonWriter::Dump(document);
}

Engine::Result<size_t> LevelFile::Write(const Level& level, const std::filesystem::path& path) {
    const std::string text = ToText(level);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const auto fail = [&](std::string_view problem) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return Engine::Result<size_t>::Failure("[Levels]: " + path.string() + ": " + std::string(problem));
    };
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            return fail("cannot create the file");
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        file.flush();
        if (!file)
            return fail("cannot write the file");
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error)
        return fail("cannot replace the file: " + error.message());
    return Engine::Result<size_t>::Success(text.size());
}

} // namespace Velora::Tidewatch
