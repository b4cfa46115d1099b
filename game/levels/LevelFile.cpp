/*
 * Turns level JSON into a Level and back. Parsing goes from the document's keys to its single
 * fields and then to the lists, and the steps share one reader: the first failure leaves its
 * message there and returns false, which stops the rest, so Parse only has to pass on
 * reader.Error(). The waiting duration has to be read before the swimmers, because each share is
 * checked against it. Writing builds the whole text in memory first and then hands it to an atomic
 * file replacement.
 */
#include "game/levels/LevelFile.h"

#include "engine/storage/AtomicFile.h"

#include "game/levels/LevelJsonReader.h"
#include "game/levels/LevelJsonWriter.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

namespace Velora::Tidewatch {

namespace {
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using Reader = LevelJsonReader;

// Below this the route generator treats start and finish as one point and the route has no direction.
constexpr float MIN_ROUTE_LENGTH = 0.00001f;
// Levels are authored inside a 12 x 20 play area on the sea (x in [-6, 6], z in [-10, 10]). Anything
// further out than the margin could never be reached, or never be seen.
constexpr float PLAY_AREA_HALF_WIDTH = 6.0f;
constexpr float PLAY_AREA_HALF_LENGTH = 10.0f;
// Added to both half sizes, so the accepted range is -8 to 8 for x and -12 to 12 for z.
constexpr float PLAY_AREA_MARGIN = 2.0f;
// Limits y on both sides of 0 and gets no margin: 2.0 passes and 2.1 fails.
constexpr float MAX_HEIGHT = 2.0f;
// Allows one full turn either way on each axis.
constexpr float MAX_ROTATION_DEGREES = 360.0f;
constexpr float MAX_SCALE = 10.0f;
// A countdown shorter than this ends within the first frame: the swimmer is lost before it is seen.
constexpr float MIN_COUNTDOWN = 0.01f;
// Longer than anyone waits; a much longer one no longer shrinks by a frame's time in 32 bits.
constexpr float MAX_WAITING_DURATION = 600.0f;
// An obstacle this fast crosses the whole area in about a second.
constexpr float MAX_OBSTACLE_SPEED = 50.0f;
// Far more than a phone screen can show; every entry is spawned from a pool.
constexpr size_t MAX_LIST_ENTRIES = 100;

// A limit as people write it ("600", "0.01"), not as the shortest text that reads back.
std::string BoundText(float value) {
    // Default stream formatting keeps six significant digits, so 0.01f prints as 0.01 although the
    // float holds only a nearby value.
    std::ostringstream text;
    text << value;
    return text.str();
}

// Uses the exact form and not BoundText, so that a value just past a limit does not look equal to
// it: 8.000001 would print as 8 with six digits.
std::string VectorText(const glm::vec3& value) {
    return "[" + LevelJsonWriter::ShortestText(value.x) + ", " + LevelJsonWriter::ShortestText(value.y) +
           ", " + LevelJsonWriter::ShortestText(value.z) + "]";
}

// The limits are inclusive, and a NaN coordinate counts as outside because comparisons with it are
// false. For example, (8, 0, 12) is inside and (8.5, 0, 0) is not.
bool InPlayArea(const glm::vec3& point) {
    return std::fabs(point.x) <= PLAY_AREA_HALF_WIDTH + PLAY_AREA_MARGIN &&
           std::fabs(point.z) <= PLAY_AREA_HALF_LENGTH + PLAY_AREA_MARGIN && std::fabs(point.y) <= MAX_HEIGHT;
}

// Hands on the false that Fail returns, so callers can chain this check with || after the reads
// that fill the point.
bool CheckPlaced(Reader& reader, const std::string& field, const glm::vec3& point) {
    if (InPlayArea(point))
        return true;
    return reader.Fail(field, "lies outside the play area (x within " +
                                  BoundText(PLAY_AREA_HALF_WIDTH + PLAY_AREA_MARGIN) + ", z within " +
                                  BoundText(PLAY_AREA_HALF_LENGTH + PLAY_AREA_MARGIN) + ", y within " +
                                  BoundText(MAX_HEIGHT) + " of 0; got " + VectorText(point) + ")");
}

bool CheckItemPose(Reader& reader, const std::string& path, const glm::vec3& rotation,
                   const glm::vec3& scale) {
    for (glm::length_t axis = 0; axis < 3; ++axis) {
        // Written as a negated <= so that a NaN angle is refused; a plain > would let it through.
        if (!(std::fabs(rotation[axis]) <= MAX_ROTATION_DEGREES))
            return reader.Fail(Reader::Field(path, "rotation"),
                               "must be angles in degrees within " + BoundText(MAX_ROTATION_DEGREES) +
                                   " of 0 (got " + VectorText(rotation) + ")");
        // The lower limit is exclusive, so flat and mirrored scales are refused: (1, 1, 0) fails
        // on its last axis, and the message shows the whole vector.
        if (!(scale[axis] > 0.0f && scale[axis] <= MAX_SCALE))
            return reader.Fail(Reader::Field(path, "scale"),
                               "must be above 0 and at most " + BoundText(MAX_SCALE) + " on each axis (got " +
                                   VectorText(scale) + ")");
    }
    return true;
}

// The names written here must stay the ones ParseRouteType accepts, or a written level could not
// be read back.
std::string_view RouteTypeName(MovingObstacleType type) {
    return type == MovingObstacleType::Circle ? "Circle" : "Linear";
}

std::optional<MovingObstacleType> ParseRouteType(std::string_view name) {
    if (name == "Linear")
        return MovingObstacleType::Linear;
    if (name == "Circle")
        return MovingObstacleType::Circle;
    // The comparison is exact, so "circle" in lower case ends here as well.
    return std::nullopt;
}

// Absent rotation means unrotated, absent scale means unscaled.
bool ReadItemSave(Reader& reader, const Json& value, const std::string& path, bool typeRequired,
                  ItemSave& out) {
    if (!reader.IsObject(value, path) ||
        !reader.OnlyKeys(value, path, {"type", "position", "rotation", "scale"}))
        return false;
    // This default matters only where typeRequired is false, which is the case for a swimmer's
    // itemSave; ReadPlacedItem requires the type.
    Item type = Item::Character;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    // The chain stops at the first failure, so the placement and pose checks run only once all the
    // vectors have been read.
    if (!reader.ItemKind(value, path, "type", type, typeRequired) ||
        !reader.Vector(value, path, "position", position, true) ||
        !reader.Vector(value, path, "rotation", rotation, false) ||
        !reader.Vector(value, path, "scale", scale, false) ||
        !CheckPlaced(reader, Reader::Field(path, "position"), position) ||
        !CheckItemPose(reader, path, rotation, scale))
        return false;
    // Assigned only after every check has passed, so a failed read leaves the caller's value as it
    // was.
    out = ItemSave(type, position, rotation, scale);
    return true;
}

bool ReadCharacter(Reader& reader, const Json& value, const std::string& path, float maxWaitingDuration,
                   CharacterSave& out) {
    if (!reader.IsObject(value, path) || !reader.OnlyKeys(value, path, {"itemSave", "waitingPercentage"}))
        return false;
    auto itemValue = value.find("itemSave");
    if (itemValue == value.end())
        return reader.Fail(Reader::Field(path, "itemSave"), "is missing");
    ItemSave itemSave;
    float share = 0.0f;
    // The path grows with each level of nesting, so a bad position is reported under its list
    // element, then itemSave, then position.
    if (!ReadItemSave(reader, *itemValue, Reader::Field(path, "itemSave"), false, itemSave) ||
        !reader.Float(value, path, "waitingPercentage", share, true))
        return false;
    // A share of 0 is refused here with a message about the share itself, before the countdown is
    // worked out; NaN fails the same test.
    if (!(share > 0.0f && share <= 1.0f))
        return reader.Fail(Reader::Field(path, "waitingPercentage"),
                           "must be above 0 and at most 1 (got " + LevelJsonWriter::ShortestText(share) +
                               ")");
    // Computed as the countdown computes it: two small factors can give a product of 0.
    const float countdown = maxWaitingDuration * share;
    // With a maxWaitingDuration of 5, a share of 0.001 gives 0.005 s and is refused, while 0.01
    // gives 0.05 s and passes.
    if (!(countdown >= MIN_COUNTDOWN))
        return reader.Fail(Reader::Field(path, "waitingPercentage"),
                           "gives a countdown of " + LevelJsonWriter::ShortestText(countdown) +
                               " s with maxWaitingDuration " +
                               LevelJsonWriter::ShortestText(maxWaitingDuration) +
                               "; a countdown lasts at least " + BoundText(MIN_COUNTDOWN) + " s");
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
    // The defaults come from MovingObstacleSave itself, so a field left out of the file keeps the
    // value a new obstacle has. The type goes through its name because the file stores text, not
    // the enumerator's number.
    MovingObstacleSave save;
    std::string typeName(RouteTypeName(save.type));
    if (!reader.String(value, path, "type", typeName, false))
        return false;
    const std::optional<MovingObstacleType> type = ParseRouteType(typeName);
    if (!type)
        return reader.Fail(Reader::Field(path, "type"),
                           "unknown route type '" + typeName + "' (Linear or Circle)");
    save.type = *type;
    // The fields of both route shapes are read whichever type is set, but only those of the chosen
    // shape are range-checked below. ToText writes both sets too, so the values of the unused
    // shape survive a round trip.
    if (!reader.Float(value, path, "movementSpeed", save.movementSpeed, false) ||
        !reader.Vector(value, path, "linearMovementStartPosition", save.linearMovementStartPosition, false) ||
        !reader.Vector(value, path, "linearMovementFinishPosition", save.linearMovementFinishPosition,
                       false) ||
        !reader.Vector(value, path, "circlarMovementCenter", save.circlarMovementCenter, false) ||
        !reader.Float(value, path, "circlarMovementRadius", save.circlarMovementRadius, false) ||
        !reader.Bool(value, path, "loopedMovement", save.loopedMovement, false) ||
        !reader.Bool(value, path, "inverseDirection", save.inverseDirection, false))
        return false;
    // Applies to both route types, and also to a speed that was left out and kept its default.
    if (!(save.movementSpeed > 0.0f && save.movementSpeed <= MAX_OBSTACLE_SPEED))
        return reader.Fail(Reader::Field(path, "movementSpeed"),
                           "must be above 0 and at most " + BoundText(MAX_OBSTACLE_SPEED) +
                               " units a second (got " + LevelJsonWriter::ShortestText(save.movementSpeed) +
                               ")");
    // The route generators cannot make a route from these; each would leave the obstacle without a
    // direction to face.
    if (save.type == MovingObstacleType::Circle) {
        const float radius = save.circlarMovementRadius;
        // No upper limit is needed here, because the extent test below bounds the radius: a centre
        // at (5, 0, 0) with radius 4 reaches x = 9, past the limit of 8.
        if (!(radius > 0.0f))
            return reader.Fail(Reader::Field(path, "circlarMovementRadius"),
                               "must be above 0 (got " + LevelJsonWriter::ShortestText(radius) + ")");
        // Checked before the extent, so a misplaced centre is reported under its own field and not
        // blamed on the radius.
        if (!CheckPlaced(reader, Reader::Field(path, "circlarMovementCenter"), save.circlarMovementCenter))
            return false;
        // The circle's farthest points on each axis must lie in the area too.
        for (const glm::vec3 offset : {glm::vec3(radius, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, radius)})
            if (!InPlayArea(save.circlarMovementCenter + offset) ||
                !InPlayArea(save.circlarMovementCenter - offset))
                return reader.Fail(Reader::Field(path, "circlarMovementRadius"),
                                   "takes the route outside the play area (got " +
                                       LevelJsonWriter::ShortestText(radius) + " around " +
                                       VectorText(save.circlarMovementCenter) + ")");
    } else {
        // Checking the two ends is enough for a straight route: the accepted area is a box, so the
        // segment between two points inside it stays inside.
        if (!CheckPlaced(reader, Reader::Field(path, "linearMovementStartPosition"),
                         save.linearMovementStartPosition) ||
            !CheckPlaced(reader, Reader::Field(path, "linearMovementFinishPosition"),
                         save.linearMovementFinishPosition))
            return false;
        // Compares the distance and not the coordinates, so ends only 0.000001 apart also count as
        // one point.
        if (!(glm::distance(save.linearMovementStartPosition, save.linearMovementFinishPosition) >
              MIN_ROUTE_LENGTH))
            return reader.Fail(
                Reader::Field(path, "linearMovementFinishPosition"),
                "equals linearMovementStartPosition; a straight route needs two distinct ends");
    }
    out = save;
    return true;
}

bool ReadPlacedItem(Reader& reader, const Json& value, const std::string& path, ItemSave& out) {
    if (!ReadItemSave(reader, value, path, true, out))
        return false;
    // ReadItemSave accepts any known kind, and this narrows the choice to pooled ones. By now out
    // is already filled, but ReadList drops the entry on failure.
    if (!HasItemPool(out.Type()))
        return reader.Fail(Reader::Field(path, "type"),
                           "'" + std::string(ItemName(out.Type())) +
                               "' has no item pool (only Coin and Rock can be placed "
                               "as items)");
    return true;
}

// Reads an optional list through readOne, which may be a plain function or a lambda with captures.
// An absent key succeeds and leaves out empty, so it is up to the caller to decide whether an
// empty list is acceptable.
template <class T, class ReadOne>
bool ReadList(Reader& reader, const Json& document, std::string_view key, std::vector<T>& out,
              ReadOne readOne) {
    const Json* list = nullptr;
    if (!reader.Array(document, "", key, list, false))
        return false;
    if (list == nullptr)
        return true;
    // Tested before the loop, so an oversized list is refused without converting any of its
    // entries: 100 entries pass and 101 fail.
    if (list->size() > MAX_LIST_ENTRIES)
        return reader.Fail(key, "holds " + std::to_string(list->size()) + " entries; a level holds at most " +
                                    std::to_string(MAX_LIST_ENTRIES));
    for (size_t i = 0; i < list->size(); ++i) {
        // A fresh entry each round keeps the fields of one element from carrying over into the
        // next.
        T entry;
        if (!readOne(reader, (*list)[i], Reader::Element(key, i), entry))
            return false;
        out.push_back(entry);
    }
    return true;
}

// An ordered_json object keeps insertion order, so the order of these assignments is the key order
// in the file.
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
    // Used when the key is absent; it is the same 5 seconds a default-constructed Level holds.
    float maxWaitingDuration = 5.0f;
    std::vector<CharacterSave> characters;
    std::vector<MovingObstacleSave> obstacles;
    std::vector<ItemSave> items;
    // The start point is the only field required at this stage; a missing swimmer list is caught
    // further down, once the lists have been read.
    if (!reader.Vector(document, "", "startPoint", startPoint, true) ||
        !reader.Float(document, "", "maxWaitingDuration", maxWaitingDuration, false))
        return Engine::Result<Level>::Failure(reader.Error());
    if (!CheckPlaced(reader, "startPoint", startPoint))
        return Engine::Result<Level>::Failure(reader.Error());
    if (!(maxWaitingDuration > 0.0f && maxWaitingDuration <= MAX_WAITING_DURATION)) {
        reader.Fail("maxWaitingDuration", "must be above 0 and at most " + BoundText(MAX_WAITING_DURATION) +
                                              " seconds (got " +
                                              LevelJsonWriter::ShortestText(maxWaitingDuration) + ")");
        return Engine::Result<Level>::Failure(reader.Error());
    }
    // ReadList calls its reader with four arguments, so the lambda supplies the duration as the
    // fifth one that ReadCharacter needs.
    const auto readCharacter = [maxWaitingDuration](Reader& r, const Json& value, const std::string& path,
                                                    CharacterSave& out) {
        return ReadCharacter(r, value, path, maxWaitingDuration, out);
    };
    // Lists are checked in this order whatever their order in the file, so with mistakes in
    // several lists the swimmers' is the one reported.
    if (!ReadList(reader, document, "charactersList", characters, readCharacter) ||
        !ReadList(reader, document, "movingObstaclesList", obstacles, ReadObstacle) ||
        !ReadList(reader, document, "itemsList", items, ReadPlacedItem))
        return Engine::Result<Level>::Failure(reader.Error());
    // An absent key and an empty array both end up here, since ReadList accepts either.
    if (characters.empty()) {
        reader.Fail("charactersList", "holds no swimmer; a level without one can never be won");
        return Engine::Result<Level>::Failure(reader.Error());
    }
    // The zero vector and the identity rotation, whose first component is w, only fill the camera
    // parameters.
    return Engine::Result<Level>::Success(Level(std::move(items), startPoint, std::move(characters),
                                                std::move(obstacles), glm::vec3(0.0f),
                                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f), maxWaitingDuration));
}

// The reader here reports only a failure to load the file. Parse makes its own from the same path,
// so messages from both stages name the file alike.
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
        // Putting the float straight into the JSON value would widen it to a double, and 0.1f
        // would then print as 0.10000000149011612.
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
    // The text is complete before the file is touched, and its size doubles as the byte count
    // returned on success.
    const std::string text = ToText(level);
    // The same crash-safe replacement as the save: a killed editor never leaves half a level.
    const Engine::Result<void> written = Engine::AtomicFile::WriteFile(path, text);
    if (!written)
        return Engine::Result<size_t>::Failure("[Levels]: " + path.string() + ": " + written.Error());
    return Engine::Result<size_t>::Success(text.size());
}

} // namespace Velora::Tidewatch
