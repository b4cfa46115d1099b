/*
 * Builds rounded panels of several sizes and measures the world rectangles of the images they are
 * made of. Each piece must lie within the panel's own rectangle, and together the pieces must
 * reach from its lower to its upper edge.
 */
#include "content/templates/WindowParts.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "tests/engine/ui/UIWorld.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Velora::Tidewatch::Content {
namespace {

// A rounded panel draws within its own rectangle whatever its height: a button lower than two corner
// bands must not grow above and below its place onto its neighbours.
TEST(WindowParts, ARoundedPanelsPiecesStayInsideItsRectangle) {
    struct Case {
        float cornerRadius;
        glm::vec2 size;
    };
    // The last case is lower than twice its corner radius, 100 against 120; the others are higher
    // than theirs, for example 160 against 80.
    for (const Case& c : {Case{40.0f, {600.0f, 160.0f}}, Case{40.0f, {520.0f, 140.0f}},
                          Case{40.0f, {860.0f, 1000.0f}}, Case{60.0f, {300.0f, 100.0f}}}) {
        TestSupport::UIWorld world;
        Engine::Canvas& canvas = world.MakeCanvas("Canvas");
        Engine::SceneObject& panel =
            WindowParts::RoundedPanel(canvas.GetSceneObject(), "Panel", {1.0f, 0.5f, 0.2f, 1.0f},
                                      c.cornerRadius, {0.5f, 0.5f}, {0.0f, 0.0f}, c.size);
        world.Tick();
        const Engine::Rect outer = Engine::RectTransform::Of(panel).WorldRect();
        // Both extremes start at the opposite edge and are widened by the pieces. For a height of
        // 160 full cover ends at 160, while a panel without pieces would stay at -160 and fail the
        // last check.
        float top = outer.min.y;
        float bottom = outer.Max().y;
        for (Engine::Image* piece : panel.GetComponentsInChildren<Engine::Image>()) {
            // The search includes the panel object itself, whose rectangle is the outer one and
            // would satisfy the cover check alone.
            if (&piece->GetSceneObject() == &panel)
                continue;
            const Engine::Rect drawn = Engine::RectTransform::Of(piece->GetSceneObject()).WorldRect();
            EXPECT_GE(drawn.min.y, outer.min.y - 0.01f) << c.size.y << " " << piece->GetSceneObject().Name();
            EXPECT_LE(drawn.Max().y, outer.Max().y + 0.01f)
                << c.size.y << " " << piece->GetSceneObject().Name();
            top = std::max(top, drawn.Max().y);
            bottom = std::min(bottom, drawn.min.y);
        }
        EXPECT_NEAR(top - bottom, c.size.y, 0.01f) << "covered from edge to edge";
    }
}

} // namespace
} // namespace Velora::Tidewatch::Content
