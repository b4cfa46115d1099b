/*
 * Plays small levels and compares the colours and marks the actors show with the SeaColours
 * constants. A level is built and played, a run is started either on one swimmer directly or by a
 * stroke, and time is advanced to a chosen moment before the look is read. Most looks follow the
 * state on the next frame, so the tests let frames pass between a change and its check. With a
 * level time of 8 s and a swimmer's share of 1, the seconds passed translate directly into the
 * ring's fill.
 */
#include "content/art/SeaColours.h"
#include "content/templates/RouteDashColour.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/actors/CharacterBehaviour.h"
#include "game/actors/StartPointBehaviour.h"
#include "game/actors/WaitingTimerBehaviour.h"
#include "game/levels/MovingObstacleSave.h"
#include "tests/support/GameWorld.h"
#include "velora/settings/ColourBlindPalette.h"

#include <gtest/gtest.h>
#include <vector>

namespace Velora::Tidewatch::Content {
namespace {

using TestSupport::GameWorld;

void ExpectColour(const Engine::Color& actual, const Engine::Color& expected, const char* what) {
    // Only red, green and blue are compared; alpha is left out, so a fade does not affect the
    // result.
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

    // The countdown is started on the swimmer itself, without a stroke, so no boat can arrive and
    // save it while the time passes.
    swimmer.RunSimulation();
    world.Seconds(4.0f);
    ExpectColour(fill.GetColor(), SeaColours::COUNTDOWN_HALF, "half gone");
    // This brings the total to 7.9 s of 8 s, leaving about 0.0125 of the ring, which is below the
    // 0.05 limit yet not quite out.
    world.Seconds(3.9f);
    EXPECT_LT(fill.FillAmount(), 0.05f);
    ExpectColour(fill.GetColor(), SeaColours::COUNTDOWN_EMPTY, "nearly out");
}

// Every ring state reads by shape as well: the late mark under a quarter left, the cross once out.
TEST(CountdownRingLook, ShowsTheLateMarkOnlyUnderAQuarterLeftAndTheCrossWhenOut) {
    GameWorld world;
    world.PlayLevel(
        GameWorld::MakeLevel({{GameWorld::Sea(4, 0), 1.0f}, {GameWorld::Sea(-4, 0), 0.2f}}, {}, {}, 8.0f));
    CharacterBehaviour& swimmer = *world.Controller().Characters()[0];
    const WaitingTimerBehaviour& timer = *swimmer.waitingTimerRef;
    const auto late = [](const WaitingTimerBehaviour& t) { return t.lateMarkObject->ActiveSelf(); };
    world.Frames(1);
    EXPECT_FALSE(late(timer)) << "full";
    // The second swimmer begins with 0.2 of its time, already under a quarter, so the mark must
    // show without its countdown having been started.
    EXPECT_TRUE(late(*world.Controller().Characters()[1]->waitingTimerRef)) << "starts with a fifth";

    swimmer.RunSimulation();
    // After 5.9 s of 8 s the fill is 2.1 / 8 = 0.2625, just above a quarter; the 0.2 s added next
    // brings it to 1.9 / 8 = 0.2375, just below.
    world.Seconds(5.9f);
    EXPECT_GT(timer.fillImage->FillAmount(), 0.25f);
    EXPECT_FALSE(late(timer)) << "over a quarter left";
    world.Seconds(0.2f);
    EXPECT_LT(timer.fillImage->FillAmount(), 0.25f);
    EXPECT_TRUE(late(timer)) << "under a quarter left";
    EXPECT_FALSE(timer.crossImageObject->ActiveSelf());
    // The total is now 8.6 s, past the whole 8 s, so the cross has taken over from the late mark.
    world.Seconds(2.5f);
    EXPECT_TRUE(timer.crossImageObject->ActiveSelf());
    EXPECT_FALSE(late(timer)) << "the cross replaces it";
    swimmer.waitingTimerRef->ResetTimer();
    EXPECT_FALSE(late(timer)) << "reset to full";
}

// The colour-blind palette recolours the ring and the obstacle routes from the next frame, and back.
TEST(ColourBlindPaletteLook, SwitchesTheRingAndTheRouteDashesAtOnce) {
    GameWorld world;
    MovingObstacleSave route;
    route.type = MovingObstacleType::Linear;
    route.linearMovementStartPosition = GameWorld::Sea(-4, 8);
    route.linearMovementFinishPosition = GameWorld::Sea(4, 8);
    world.PlayLevel(GameWorld::MakeLevel({{GameWorld::Sea(4, 0), 1.0f}}, {}, {route}, 8.0f));
    const Engine::Image& fill = *world.Controller().Characters()[0]->waitingTimerRef->fillImage;
    std::vector<RouteDashColour*> dashes;
    // Both scenes are searched, so the test does not depend on which of them holds the route
    // objects.
    for (const Engine::Scene* scene :
         {&world.runtime.Scenes().ActiveScene(), &world.runtime.Scenes().PersistentScene()})
        for (Engine::SceneObject* root : scene->RootObjects())
            for (RouteDashColour* dash : root->GetComponentsInChildren<RouteDashColour>())
                dashes.push_back(dash);
    // With no dashes found, expectDashes would loop over nothing and pass without checking a
    // colour.
    ASSERT_FALSE(dashes.empty());
    const auto expectDashes = [&dashes](const Engine::Color& expected, const char* what) {
        for (const RouteDashColour* dash : dashes)
            ExpectColour(dash->line->StartColor(), expected, what);
    };
    world.Frames(1);
    ExpectColour(fill.GetColor(), SeaColours::COUNTDOWN_FULL, "default ring");
    expectDashes(SeaColours::ROUTE_DASH, "default route");

    ColourBlindPalette::SetOn(true);
    // No frame has passed since the switch, so the dashes must change within SetOn itself, while
    // the ring is given a frame before its check.
    expectDashes(SeaColours::SAFE_ROUTE_DASH, "safe route");
    world.Frames(1);
    ExpectColour(fill.GetColor(), SeaColours::SAFE_COUNTDOWN_FULL, "safe ring");

    // The palette is set through a static call rather than on this world, so the default is put
    // back as well as tested.
    ColourBlindPalette::SetOn(false);
    world.Frames(1);
    ExpectColour(fill.GetColor(), SeaColours::COUNTDOWN_FULL, "default ring again");
    expectDashes(SeaColours::ROUTE_DASH, "default route again");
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
    // The colour is read from the renderer's overrides, not from its material, and the dereference
    // needs the override to be present already. The marker is looked up afresh on each call.
    const auto colour = [&] { return *marker()->Overrides().FindColor(Engine::Material::COLOR_PROPERTY); };
    world.Frames(1);
    ExpectColour(colour(), SeaColours::START_MARKER, "at rest");

    // The stroke stays on x = 0 and ends at z = 3, well away from the swimmer at (4, 5), so the
    // run is still going when the lit colour is read.
    world.Stroke({GameWorld::Sea(0, -7), GameWorld::Sea(0, -2), GameWorld::Sea(0, 3)});
    world.Frames(2);
    ExpectColour(colour(), SeaColours::START_MARKER_LIT, "sailing");

    world.Controller().Undo();
    world.Frames(2);
    ExpectColour(colour(), SeaColours::START_MARKER, "after undo");
}

} // namespace
} // namespace Velora::Tidewatch::Content
