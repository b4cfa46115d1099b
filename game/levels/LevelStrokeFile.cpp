/*
 * Converts strokes to and from their JSON document. Read loads the text and hands it to Parse,
 * which checks the syntax, then the field names, then each point; the first problem stops the
 * reading and becomes the failure message. In the other direction, Write stores what ToText
 * builds. Only x and z are stored, and y comes back as 0.
 */
#include "game/levels/LevelStrokeFile.h"

#include "engine/storage/AtomicFile.h"
#include "game/levels/LevelJsonReader.h"
#include "game/levels/LevelJsonWriter.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Velora::Tidewatch {

namespace {
using Json = nlohmann::json;
using Reader = LevelJsonReader;

// The play area the level files are held to (x within 6, z within 10) with the same margin: a finger
// cannot draw farther out than anything a level may place.
constexpr float MAX_X = 8.0f;
constexpr float MAX_Z = 12.0f;

// Stream output drops trailing zeros, so 8.0f appears in the message as 8 rather than 8.000000.
std::string Text(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Sets out only after both numbers and the range check have passed.
bool ReadPoint(Reader& reader, const Json& value, const std::string& field, glm::vec3& out) {
    if (!value.is_array() || value.size() != 2)
        return reader.Fail(field, "must be an array of two numbers [x, z]");
    float x = 0.0f;
    float z = 0.0f;
    if (!reader.Number(value[0], Reader::Element(field, 0), x) ||
        !reader.Number(value[1], Reader::Element(field, 1), z))
        return false;
    // The limits themselves are accepted: x = 8 passes and x = 8.5 fails.
    if (!(std::fabs(x) <= MAX_X && std::fabs(z) <= MAX_Z))
        return reader.Fail(field, "lies outside the play area (x within " + Text(MAX_X) + ", z within " +
                                      Text(MAX_Z) + " of 0; got [" + LevelJsonWriter::ShortestText(x) + ", " +
                                      LevelJsonWriter::ShortestText(z) + "])");
    out = glm::vec3(x, 0.0f, z);
    return true;
}

// May leave out partly filled on failure; Parse then returns the error and drops the stroke. The
// level name is optional, the points are not.
bool ReadStroke(Reader& reader, const Json& document, LevelStroke& out) {
    if (!reader.OnlyKeys(document, "", {"level", "points"}) ||
        !reader.String(document, "", "level", out.level, false))
        return false;
    const Json* points = nullptr;
    // Being required, the array is non-null once this call succeeds, which the dereferences below
    // rely on.
    if (!reader.Array(document, "", "points", points, true))
        return false;
    if (points->empty())
        return reader.Fail("points", "must hold at least one point");
    // Checked before the resize, so an oversized list costs no allocation of points.
    if (points->size() > LevelStrokeFile::MAX_POINTS)
        return reader.Fail("points", "holds " + std::to_string(points->size()) + " points, more than " +
                                         std::to_string(LevelStrokeFile::MAX_POINTS));
    out.points.resize(points->size());
    for (size_t i = 0; i < points->size(); ++i)
        if (!ReadPoint(reader, (*points)[i], Reader::Element("points", i), out.points[i]))
            return false;
    return true;
}
} // namespace

Engine::Result<LevelStroke> LevelStrokeFile::Parse(std::string_view text, std::string_view source) {
    Reader reader{std::string(source)};
    Json document;
    LevelStroke stroke;
    // The order matters: ReadStroke looks up members, and reader.Parse has by then made sure that
    // the top level is an object.
    if (!reader.Parse(text, document) || !ReadStroke(reader, document, stroke))
        return Engine::Result<LevelStroke>::Failure(reader.Error());
    return Engine::Result<LevelStroke>::Success(std::move(stroke));
}

Engine::Result<LevelStroke> LevelStrokeFile::Read(const std::filesystem::path& path) {
    Reader reader{path.string()};
    std::string text;
    if (!reader.ReadFile(path, text))
        return Engine::Result<LevelStroke>::Failure(reader.Error());
    // Parse creates its own reader, so the path is passed again to keep it in the messages.
    return Parse(text, path.string());
}

// Keys keep their insertion order, so level comes before points. Each point is an array of plain
// numbers, which Dump keeps on one line.
std::string LevelStrokeFile::ToText(const LevelStroke& stroke) {
    LevelJsonWriter::OrderedJson document = LevelJsonWriter::OrderedJson::object();
    document["level"] = stroke.level;
    LevelJsonWriter::OrderedJson points = LevelJsonWriter::OrderedJson::array();
    for (const glm::vec3& point : stroke.points)
        points.push_back(LevelJsonWriter::OrderedJson::array(
            {LevelJsonWriter::Number(point.x), LevelJsonWriter::Number(point.z)}));
    document["points"] = std::move(points);
    return LevelJsonWriter::Dump(document);
}

Engine::Result<void> LevelStrokeFile::Write(const LevelStroke& stroke, const std::filesystem::path& path) {
    // The failure message gets the same module and path prefix as the reader's messages.
    const Engine::Result<void> written = Engine::AtomicFile::WriteFile(path, ToText(stroke));
    if (!written)
        return Engine::Result<void>::Failure("[Levels]: " + path.string() + ": " + written.Error());
    return Engine::Result<void>::Success();
}

} // namespace Velora::Tidewatch
