/*
 * Builds the loading screen in code: a stretched sea-coloured background, a scenery group on top
 * of it, and the loading text beside that group. The background's alpha is the one value that
 * drives the fade, because FadeWithGraphic copies it to the scenery's canvas group. The order in
 * which the children are made is the order in which they are layered, so the builders must run
 * from back to front. At the end the template hands LoadingGraphics the parts it works with.
 */
#include "content/templates/LoadingScreenTemplate.h"

#include "content/art/WindowColours.h"
#include "content/templates/FadeWithGraphic.h"
#include "content/templates/SwayMotion.h"
#include "content/templates/WindowParts.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "velora/loading/LoadingGraphics.h"

#include <string>

namespace Velora::Tidewatch::Content {

namespace {
using Colours = WindowColours;
using namespace WindowParts;

// Heights as shares of the screen: the name, the waterline the boat rides on, the loading text.
constexpr float TITLE_HEIGHT = 0.70f;
constexpr float WATERLINE_HEIGHT = 0.40f;
constexpr float MESSAGE_HEIGHT = 0.16f;
constexpr float TITLE_SIZE = 150.0f;
constexpr float MESSAGE_SIZE = 60.0f;

// The wave: two rows of round crests along the waterline with the boat between them, wide enough for the
// widest screens, drifting to and fro against each other.
constexpr float CREST_DIAMETER = 240.0f;
// Less than the diameter, so neighbouring discs overlap by 40 units and the row has no gaps.
// Halfway between two crests the edge dips about 54 units below their tops.
constexpr float CREST_SPACING = 200.0f;
// The back row's tops stand 32 units higher than the front row's, so they show above it.
constexpr float BACK_CREST_RISE = 36.0f;
constexpr float FRONT_CREST_RISE = 4.0f;
constexpr float FOAM_DEPTH = 14.0f;
constexpr float FOAM_THICKNESS = 22.0f;
// Makes 29 crests. The outermost disc ends 14 * 200 + 120 = 2920 units from the middle, and a
// drift of 80 still leaves 2840 covered on each side.
constexpr int CRESTS_EACH_SIDE = 14;
constexpr float WAVE_DRIFT = 80.0f;
constexpr float WAVE_PERIOD = 3.2f;

// The boat bobbing on the wave, about two and a half crests long.
constexpr float BOAT_RIDE = 76.0f;
// The hull's underside is 120 below the boat's centre, so at rest it sits 76 - 120 = 44 units
// under the waterline; a bob of 20 does not lift it clear.
constexpr float BOAT_BOB = 20.0f;
constexpr float BOAT_TILT = 4.0f;
// Differs from the wave's period so that boat and water do not move in step: four bobs take as
// long as three waves, 9.6.
constexpr float BOAT_PERIOD = 2.4f;

void BuildWave(Engine::SceneObject& scenery) {
    Engine::SceneObject& body = Child(scenery, "Water");
    Engine::RectTransform& rect = Engine::RectTransform::Of(body);
    // The anchors span the full width from the bottom edge to the waterline, and with no size
    // added the water fills that share on a screen of any shape.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, WATERLINE_HEIGHT});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& water = body.AddComponent<Engine::Image>();
    water.SetColor(Colours::LOADING_WAVE);
    water.SetRaycastTarget(false);
}

// A row of crests along the waterline, raised by rise, drifting by drift each way.
void BuildCrests(Engine::SceneObject& scenery, const char* name, float rise, float drift) {
    Engine::SceneObject& crests = Child(scenery, name);
    // A point of no size on the waterline: the shapes are placed relative to it, and swaying it
    // moves the whole row at once.
    Place(crests, {0.5f, WATERLINE_HEIGHT}, {0.0f, 0.0f}, {0.0f, 0.0f});
    for (int i = -CRESTS_EACH_SIDE; i <= CRESTS_EACH_SIDE; ++i) {
        const float x = static_cast<float>(i) * CREST_SPACING;
        // Lowering the centre by the radius puts the disc's top exactly at rise: for the back row
        // the centre is at 36 - 120 = -84.
        Shape(crests, "Crest", "Disc", Colours::LOADING_WAVE, {0.5f, 0.5f}, {x, rise - CREST_DIAMETER * 0.5f},
              {CREST_DIAMETER, CREST_DIAMETER});
        // The foam is 108 wide and ends 54 units from the crest's middle, while the next disc
        // starts 80 away, so that disc does not cover it.
        Shape(crests, "Foam", "Pill", Colours::LOADING_FOAM, {0.5f, 0.5f}, {x, rise - FOAM_DEPTH},
              {CREST_DIAMETER * 0.45f, FOAM_THICKNESS});
    }
    auto& sway = crests.AddComponent<SwayMotion>();
    sway.offset = {drift, 0.0f};
    sway.period = WAVE_PERIOD;
}

void BuildBoat(Engine::SceneObject& scenery) {
    Engine::SceneObject& boat = Child(scenery, "Boat");
    Place(boat, {0.5f, WATERLINE_HEIGHT}, {0.0f, BOAT_RIDE}, {440.0f, 300.0f});
    const glm::vec2 centre{0.5f, 0.5f};
    // Parts go from back to front. The mast's foot (-10) and the cabin's (-25) lie below the
    // hull's top edge (0), so the hull drawn later hides them; the flag's left edge (86) just
    // overlaps the mast's right edge (87).
    Shape(boat, "Mast", "Rect", Colours::BOAT_WINDOW, centre, {80.0f, 80.0f}, {14.0f, 180.0f});
    Shape(boat, "Flag", "RoundedRect", Colours::BOAT_HULL, centre, {118.0f, 140.0f}, {64.0f, 40.0f});
    Shape(boat, "Cabin", "RoundedRect", Colours::BOAT_DECK, centre, {-40.0f, 40.0f}, {200.0f, 130.0f});
    Shape(boat, "Window", "RoundedRect", Colours::BOAT_WINDOW, centre, {-40.0f, 52.0f}, {130.0f, 50.0f});
    Shape(boat, "Hull", "Pill", Colours::BOAT_HULL, centre, {0.0f, -60.0f}, {440.0f, 120.0f});
    Shape(boat, "Gunwale", "Pill", Colours::BOAT_DECK, centre, {0.0f, -22.0f}, {400.0f, 26.0f});
    auto& sway = boat.AddComponent<SwayMotion>();
    sway.offset = {0.0f, BOAT_BOB};
    sway.tiltDegrees = BOAT_TILT;
    sway.period = BOAT_PERIOD;
}
} // namespace

Engine::Template LoadingScreenTemplate() {
    return {"Loading Screen", [](Engine::SceneObject& root) {
                ScreenCanvas(root, LoadingGraphics::SORTING_ORDER);
                auto& graphics = root.AddComponent<LoadingGraphics>();

                Engine::SceneObject& backgroundObject = Child(root, "Background");
                Stretch(backgroundObject);
                auto& background = backgroundObject.AddComponent<Engine::Image>();
                background.SetColor(Colours::LOADING_SEA);

                // Everything drawn on the sea fades out with it.
                Engine::SceneObject& scenery = Child(root, "Scenery");
                Stretch(scenery);
                scenery.AddComponent<Engine::CanvasGroup>();
                scenery.AddComponent<FadeWithGraphic>().leader = &background;
                Label(scenery, "Title", "Tidewatch", TITLE_SIZE, Colours::TEXT_ON_SEA, {0.5f, TITLE_HEIGHT},
                      {0.0f, 0.0f}, {1000.0f, 200.0f});
                BuildWave(scenery);
                // The boat is made between the two rows so that it rides in front of one and
                // behind the other. The opposite signs of the drift make the rows slide against
                // each other.
                BuildCrests(scenery, "Back Wave", BACK_CREST_RISE, WAVE_DRIFT);
                BuildBoat(scenery);
                BuildCrests(scenery, "Front Wave", FRONT_CREST_RISE, -WAVE_DRIFT);

                // A child of the root and not of the scenery, so the group's alpha does not reach
                // it; LoadingGraphics gets its own reference to it.
                Engine::Text& message =
                    Label(root, "Loading Text", "Loading..", MESSAGE_SIZE, Colours::TEXT_ON_SEA,
                          {0.5f, MESSAGE_HEIGHT}, {0.0f, 0.0f}, {800.0f, 100.0f});

                // The camera only tells the screen its shape; it draws nothing.
                Engine::SceneObject& eye = Child(root, "Loading Camera");
                auto& camera = eye.AddComponent<Engine::Camera>();
                camera.SetEnabled(false);

                graphics.loadingText = &message;
                graphics.backgroundImage = &background;
                // Looked up on the root, so ScreenCanvas must have run before this.
                graphics.canvasScaler = root.GetComponent<Engine::CanvasScaler>();
                graphics.loadingCamera = &camera;
            }};
}

} // namespace Velora::Tidewatch::Content
