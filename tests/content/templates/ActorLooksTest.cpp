#include "content/art/SeaColours.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/StartPointBehaviour.h"
#include "game/actors/WaitingTimerBehaviour.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

namespace Velora::Tidewatch::Content {
namespace {

using TestSupport::GameWorld;

void ExpectColour(const Engine::Color& actual, const Engine::Color& expected, const char* what) {
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(actual[c], expected[c], 0.02f) << what << ", channel " << c;
}

TEST(CountdownRingLook, TurnsFromGreenThroughYellowToRedAsTheTimeRunsOut) {
    GameWorld world;
    world.PlayLevel(GameWorld::MakeLevel({{GameWorld::Sea(4, 0), 1.0f}}, {}, {}, 8.0f));
    CharacterBehaviour& swimmer = *world.Controller().Characters()[0];
    const Engine::Image& fill = *swimmer.waitingTimerRef->fillImage;
    world.Frames(1);
    ExpectColour(fill.GetColor(), SeaColours::COUNTDOWN_FULL, "full");

    swimmer.RunSimulation();
    world.Seconds(4.0f);
    ExpectColour(fill.GetColor(), SeaColours::COUNTDOWN_HALF, "half gone");
    world.Seconds(3.9f);
    EXPECT_LT(fill.FillAmount(), 0.05f);
    ExpectColour(fill.GetColor(), SeaColours::COUNTDOWN_EMPTY, "nearly out");
}

TEST(StartMarkerLook, LightsUpWhenTheRunStartsAndRestsAgainOnUndo) {
    GameWorld world;
    world.PlayLevel(GameWorld::MakeLevel({{GameWorld::Sea(4, 5), 1.0f}}, {}, {}, 8.0f));
    const auto marker = [&world] {
        return world.Controller()
            .StartPoint()
            ->GetSceneObject()
            .GetComponentInChildren<Engine::MeshRenderer>();
    };
    const auto colour = [&] { return *marker()->Overrides().FindColor(Engine::Material::COLOR_PROPERTY); };
    world.Frames(1);
    ExpectColour(colour(), SeaColours::START_MARKER, "at rest");

    world.Stroke({GameWorld::Sea(0, -7), GameWorld::Sea(0, -2), GameWorld::Sea(0, 3)});
    world.Frames(2);
    ExpectColour(colour(), SeaColours::START_MARKER_LIT, "sailing");

    world.Controller().Undo();
    world.Frames(2);
    ExpectColour(colour(), SeaColours::START_MARKER, "after undo");
}

} // namespace
} // namespace Velora::Tidewatch::Content
