/*
 * Checks the image component's own rules without drawing anything: the range of the fill amount,
 * the rectangle a sprite is drawn in when its shape is preserved, and the rectangle component an
 * image brings along.
 */
#include "tests/engine/ui/UIWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::shared_ptr<const Engine::Sprite> MakeSprite(int width, int height) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "Test";
    sprite->size = {width, height};
    sprite->proceduralId = "test";
    return sprite;
}

TEST(ImageTest, FillAmountIsClampedToTheUnitRange) {
    const std::pair<float, float> cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f},    {1.0f, 1.0f},
                                             {1.7f, 1.0f},  {NAN, 0.0f},  {INFINITY, 1.0f}};
    TestSupport::UIWorld ui;
    auto& image = ui.GetScene().CreateObject("Ring").AddComponent<Engine::Image>();
    for (const auto& [given, kept] : cases) {
        image.SetFillAmount(given);
        EXPECT_EQ(image.FillAmount(), kept) << given;
    }
}

// The sprite is scaled by the smaller of the two side ratios, and the space left over is shared
// out by the pivot. A 400 x 100 sprite in 200 x 100 shrinks to 200 x 50; pivot y 0 leaves it at
// the bottom, -50, and pivot y 1 lifts it by the spare 50 to 0.
struct AspectCase {
    const char* name;
    bool preserve;
    glm::ivec2 sprite; // 0 x 0: no sprite
    glm::vec2 pivot;
    Engine::Rect drawn;
};

TEST(ImageTest, PreserveAspectFitsTheSpriteShapeByThePivot) {
    const Engine::Rect rect{{-100, -50}, {200, 100}};
    const AspectCase cases[] = {
        {"stretched when off", false, {100, 100}, {0.5f, 0.5f}, rect},
        {"square in wide, centred", true, {100, 100}, {0.5f, 0.5f}, {{-50, -50}, {100, 100}}},
        {"square in wide, left pivot", true, {100, 100}, {0, 1}, {{-100, -50}, {100, 100}}},
        {"square in wide, right pivot", true, {100, 100}, {1, 0}, {{0, -50}, {100, 100}}},
        {"very wide in wide, bottom pivot", true, {400, 100}, {0.5f, 0}, {{-100, -50}, {200, 50}}},
        {"very wide in wide, top pivot", true, {400, 100}, {0.5f, 1}, {{-100, 0}, {200, 50}}},
        {"no sprite", true, {0, 0}, {0.5f, 0.5f}, rect},
        {"sprite without height", true, {100, 0}, {0.5f, 0.5f}, rect},
    };
    TestSupport::UIWorld ui;
    auto& image = ui.GetScene().CreateObject("Icon").AddComponent<Engine::Image>();
    for (const AspectCase& c : cases) {
        image.SetPreserveAspect(c.preserve);
        // Only 0 x 0 stands for no sprite. The 100 x 0 case does create one, to show that a shape
        // without a usable ratio falls back to the full rectangle.
        image.SetSprite(c.sprite == glm::ivec2(0) ? nullptr : MakeSprite(c.sprite.x, c.sprite.y));
        const Engine::Rect drawn = image.DrawRect(rect, c.pivot);
        EXPECT_EQ(drawn.min, c.drawn.min) << c.name;
        EXPECT_EQ(drawn.size, c.drawn.size) << c.name;
    }
}

TEST(ImageTest, GraphicsGetARectangleWhenCreated) {
    TestSupport::UIWorld ui;
    Engine::SceneObject& object = ui.GetScene().CreateObject("Icon");
    auto& image = object.AddComponent<Engine::Image>();
    ASSERT_NE(image.GetRectTransform(), nullptr);
    // Exactly one: the image must not leave the object with a second rectangle.
    EXPECT_EQ(object.GetComponents<Engine::RectTransform>().size(), 1u);
}

} // namespace
