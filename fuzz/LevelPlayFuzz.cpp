// A level document that reads is played on the real game scene, headless, for a few seconds: a finger
// draws a stroke from the start marker, the boat sails it, swimmers count down and obstacles move.
// The input is the level text, then optionally a zero byte and the stroke: each pair of bytes after it
// is one point of the sea. Without a stroke the finger runs through the swimmers in their order.
#include "fuzz/FuzzSupport.h"
#include "game/levels/LevelFile.h"
#include "tests/support/GameWorld.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
using TestSupport::GameWorld;
using Velora::Tidewatch::Level;
using Velora::Tidewatch::LevelFile;

constexpr std::size_t MOST_STROKE_POINTS = 16;
constexpr float STROKE_SECONDS = 4.0f;
constexpr float AFTER_SECONDS = 1.0f;

// Points far out at sea would make a stroke of millions of finger moves; the sea the camera shows is
// about 12 by 20 units.
glm::vec3 OnTheSea(const glm::vec3& point) {
    return GameWorld::Sea(std::clamp(point.x, -8.0f, 8.0f), std::clamp(point.z, -12.0f, 12.0f));
}

float Coordinate(std::uint8_t byte, float half) {
    return (static_cast<float>(byte) / 255.0f * 2.0f - 1.0f) * half;
}

std::vector<glm::vec3> Stroke(const Level& level, const std::uint8_t* bytes, std::size_t size) {
    std::vector<glm::vec3> points{OnTheSea(level.StartPoint())};
    if (size >= 2) {
        for (std::size_t i = 0; i + 1 < size && points.size() <= MOST_STROKE_POINTS; i += 2)
            points.push_back(GameWorld::Sea(Coordinate(bytes[i], 6.0f), Coordinate(bytes[i + 1], 10.0f)));
        return points;
    }
    for (const auto& swimmer : level.CharactersList()) {
        if (points.size() > MOST_STROKE_POINTS)
            break;
        points.push_back(OnTheSea(swimmer.ItemSave().Position()));
    }
    return points;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* separator = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
    const std::size_t textSize = separator != nullptr ? static_cast<std::size_t>(separator - data) : size;
    const Engine::Result<Level> level = LevelFile::Parse(FuzzSupport::Text(data, textSize), "fuzz.json");
    if (!level)
        return 0;
    const std::size_t strokeOffset = separator != nullptr ? textSize + 1 : size;

    GameWorld world;
    world.PlayLevel(level.Value());
    world.Stroke(Stroke(level.Value(), data + strokeOffset, size - strokeOffset));
    world.SailUntilDecided(STROKE_SECONDS);
    world.Seconds(AFTER_SECONDS);
    return 0;
}
