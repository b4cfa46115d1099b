/*
 * Draws a level from above into an image, with a stroke over it if one is given. Pixel is the one
 * mapping from world to image, and Draw paints in layers: sea and grid, obstacle routes, items,
 * the start, swimmers with their countdowns, then the stroke, so the later cover the earlier.
 * Sizes of things in the world are multiplied by PX, while line widths and small dots are plain
 * pixels and do not grow with the scale.
 */
#include "apps/cli/LevelPicture.h"

#include "game/levels/Level.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

namespace {
using Colour = RgbaImage::Colour;

// Sizes as the templates make them (world units): what the boat touches.
constexpr float SWIMMER_RADIUS = 0.35f;
constexpr float COIN_RADIUS = 0.225f;
constexpr float ROCK_RADIUS = 0.5f;
constexpr float OBSTACLE_HALF_LENGTH = 0.9f;
constexpr float START_RADIUS = 0.6f;
constexpr float COUNTDOWN_RADIUS = 0.62f;

constexpr Colour OUTER_SEA{22, 70, 112};
constexpr Colour SEA{38, 112, 170};
// The fourth value is the alpha, low here so that the grid only tints the sea.
constexpr Colour GRID{255, 255, 255, 28};
constexpr Colour START{80, 220, 120};
constexpr Colour SWIMMER{255, 150, 60};
constexpr Colour COUNTDOWN{255, 236, 140};
constexpr Colour COUNTDOWN_TRACK{0, 0, 0, 70};
constexpr Colour COIN{255, 210, 40};
constexpr Colour ROCK{120, 116, 110};
constexpr Colour OBSTACLE{220, 60, 60};
constexpr Colour ROUTE{255, 110, 110, 190};
constexpr Colour STROKE{255, 255, 255, 230};
constexpr Colour LABEL{255, 255, 255};

constexpr float PX = static_cast<float>(LevelPicture::PIXELS_PER_UNIT);

// Rounds to whole tenths before splitting, so the carry comes out right: 2.96 becomes 30 tenths
// and "3.0s". Expects 0 or more, as a negative remainder would bring its own minus sign.
std::string Seconds(float seconds) {
    const long tenths = std::lround(seconds * 10.0f);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "s";
}

// Draws the route and the obstacle at one place on it. A circle gets its ring and a dot at the
// centre, with the obstacle on the +x side; any other type gets a line with a dot at the finish,
// and the obstacle at the start.
void DrawRoute(RgbaImage& image, const Velora::Tidewatch::MovingObstacleSave& route) {
    glm::vec3 at = route.linearMovementStartPosition;
    if (route.type == Velora::Tidewatch::MovingObstacleType::Circle) {
        const glm::vec2 centre = LevelPicture::Pixel(route.circlarMovementCenter);
        image.Ring(centre, route.circlarMovementRadius * PX, 3.0f, ROUTE);
        image.FillCircle(centre, 3.0f, ROUTE);
        at = route.circlarMovementCenter + glm::vec3(route.circlarMovementRadius, 0.0f, 0.0f);
    } else {
        const glm::vec2 from = LevelPicture::Pixel(route.linearMovementStartPosition);
        const glm::vec2 to = LevelPicture::Pixel(route.linearMovementFinishPosition);
        image.Line(from, to, 3.0f, ROUTE);
        image.FillCircle(to, 5.0f, ROUTE);
    }
    // A disc of 0.9 * 0.6 = 0.54 units stands for the obstacle, whichever way it faces.
    image.FillCircle(LevelPicture::Pixel(at), OBSTACLE_HALF_LENGTH * PX * 0.6f, OBSTACLE);
}
} // namespace

// The world's origin is the middle of the picture and its height is ignored. Image rows grow
// downwards, so z is subtracted to make +z point up: x = -HALF_WIDTH with z = HALF_LENGTH is pixel
// (0, 0).
glm::vec2 LevelPicture::Pixel(const glm::vec3& world) {
    return {(world.x + HALF_WIDTH) * PX, (HALF_LENGTH - world.z) * PX};
}

RgbaImage LevelPicture::Draw(const Velora::Tidewatch::Level& level, std::span<const glm::vec3> stroke) {
    RgbaImage image(static_cast<int>(2.0f * HALF_WIDTH * PX), static_cast<int>(2.0f * HALF_LENGTH * PX),
                    OUTER_SEA);
    // The inner sea is 12 by 20 units around the origin, given by its top left and bottom right
    // corners. The grid below divides it every 2 units; the rest keeps the outer colour.
    image.FillRect(Pixel({-6.0f, 0.0f, 10.0f}), Pixel({6.0f, 0.0f, -10.0f}), SEA);
    for (int x = -6; x <= 6; x += 2)
        image.Line(Pixel({static_cast<float>(x), 0, 10}), Pixel({static_cast<float>(x), 0, -10}), 1.0f, GRID);
    for (int z = -10; z <= 10; z += 2)
        image.Line(Pixel({-6, 0, static_cast<float>(z)}), Pixel({6, 0, static_cast<float>(z)}), 1.0f, GRID);

    for (const auto& route : level.MovingObstaclesList())
        DrawRoute(image, route);
    // A rock takes the larger of its x and z scales, so one scaled 1 by 2 is drawn with a radius
    // of 1 unit. Coins ignore their scale, and other item types are not drawn.
    for (const Velora::ItemSave& item : level.ItemsList()) {
        const glm::vec2 at = Pixel(item.Position());
        if (item.Type() == Velora::Item::Rock)
            image.FillCircle(at, ROCK_RADIUS * std::max(item.Scale().x, item.Scale().z) * PX, ROCK);
        else if (item.Type() == Velora::Item::Coin)
            image.FillCircle(at, COIN_RADIUS * PX, COIN);
    }
    const glm::vec2 start = Pixel(level.StartPoint());
    image.Ring(start, START_RADIUS * PX, 4.0f, START);
    image.FillCircle(start, 0.2f * PX, START);

    for (const Velora::CharacterSave& swimmer : level.CharactersList()) {
        const glm::vec2 at = Pixel(swimmer.ItemSave().Position());
        image.Ring(at, COUNTDOWN_RADIUS * PX, 5.0f, COUNTDOWN_TRACK);
        // Laid over the full dark ring, so the part left dark shows how much of the countdown is
        // missing.
        image.Ring(at, COUNTDOWN_RADIUS * PX, 5.0f, COUNTDOWN, swimmer.WaitingPercentage());
        image.FillCircle(at, SWIMMER_RADIUS * PX, SWIMMER);
        // The percentage is used as a fraction: 0.25 of a longest wait of 20 s is labelled "5.0s".
        const std::string label = Seconds(swimmer.WaitingPercentage() * level.MaxWaitingDuration());
        image.Text({at.x + (COUNTDOWN_RADIUS * PX) + 6.0f, at.y - 7.0f}, label, 3, LABEL);
    }

    // Starts at 1 to join each point to the one before, so an empty or one-point stroke draws no
    // line.
    for (size_t i = 1; i < stroke.size(); ++i)
        image.Line(Pixel(stroke[i - 1]), Pixel(stroke[i]), 3.0f, STROKE);
    // The dots show where the points lie, and make a stroke of a single point visible.
    for (const glm::vec3& point : stroke)
        image.FillCircle(Pixel(point), 3.5f, STROKE);
    return image;
}
