/*
 * Presses and releases a button by calling the tint's pointer handlers directly and compares the
 * colours of its images. One image sits on the button and one on a child, so the tint has to reach
 * both.
 */
#include "content/templates/PressedTint.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace Velora::Tidewatch::Content {
namespace {

TEST(PressedTint, DarkensTheButtonsGraphicsWhileDownAndRestoresThemOnRelease) {
    TestSupport::HeadlessWorld world;
    Engine::SceneObject& button = world.Create("Button");
    auto& back = button.AddComponent<Engine::Image>();
    back.SetColor({1.0f, 0.5f, 0.25f, 0.5f});
    auto& icon = world.Create("Icon", &button).AddComponent<Engine::Image>();
    icon.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    auto& tint = button.AddComponent<PressedTint>();

    const Engine::PointerEventData event{};
    tint.OnPointerDown(event);
    // The second press comes without a release. Darkening again would give share * share, and
    // remembering the dark colours as the originals would spoil the restore, so it must change
    // nothing.
    tint.OnPointerDown(event);
    const float share = PressedTint::PRESSED_SHARE;
    EXPECT_EQ(back.GetColor(), Engine::Color(share, 0.5f * share, 0.25f * share, 0.5f)) << "alpha kept";
    EXPECT_EQ(icon.GetColor(), Engine::Color(share, share, share, 1.0f));
    tint.OnPointerUp(event);
    EXPECT_EQ(back.GetColor(), Engine::Color(1.0f, 0.5f, 0.25f, 0.5f)) << "a repeated press darkens once";
    EXPECT_EQ(icon.GetColor(), Engine::Color(1.0f));
}

} // namespace
} // namespace Velora::Tidewatch::Content
