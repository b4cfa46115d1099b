/*
 * Checks that a touch handler on an image logs a touch that starts on it and holds its pressed
 * state until the release.
 */
#include "game/ui/UITouchHandler.h"
#include "engine/runtime/Log.h"
#include "tests/engine/ui/UIWorld.h"

#include <gtest/gtest.h>

namespace Velora::Tidewatch {
namespace {

TEST(UITouchHandler, LogsEachTouchAndTracksThePress) {
    TestSupport::UIWorld ui;
    Engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    Engine::Image& area = ui.MakeImage("Area", canvas, {100.0f, 100.0f}, {400.0f, 400.0f});
    auto& handler = area.GetSceneObject().AddComponent<UITouchHandler>();
    Engine::LogCapture log;

    ui.platform.PointerDown({300.0f, 300.0f});
    ui.Tick();
    EXPECT_EQ(log.Count("[UI Module] On screen touched.", Engine::LogLevel::Plain), 1u);
    EXPECT_TRUE(handler.IsMouseDown());
    // The release lands outside the image, yet it must still reach the handler that took the
    // press, or it would stay pressed.
    ui.platform.PointerUp({900.0f, 1500.0f});
    ui.Tick();
    EXPECT_FALSE(handler.IsMouseDown());

    // A touch elsewhere is not the element's.
    ui.Tap({900.0f, 1500.0f});
    EXPECT_EQ(log.Count("On screen touched."), 1u);
}

} // namespace
} // namespace Velora::Tidewatch
