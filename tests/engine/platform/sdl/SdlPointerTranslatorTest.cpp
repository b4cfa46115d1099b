#include "engine/platform/sdl/SdlPointerTranslator.h"
#include "tests/support/PrintFields.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>
#include <gtest/gtest.h>

namespace {

using Engine::PointerEvent;
using Engine::SdlPointerTranslator;

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger, SDL_TouchID touch = 3) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = finger;
    e.tfinger.touchId = touch;
    return e;
}

struct TranslateCase {
    const char* label;
    SDL_Event event;
    glm::ivec2 window;
    glm::ivec2 drawable;
    bool taken;
    PointerEvent expected;
};

void PrintTo(const TranslateCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "label", c.label, "event", c.event, "window", c.window, "drawable",
                             c.drawable, "taken", c.taken, "expected", c.expected);
}

class PointerTranslation : public ::testing::TestWithParam<TranslateCase> {};

TEST_P(PointerTranslation, BecomesBottomLeftPixelEventsOrIsDropped) {
    const TranslateCase& c = GetParam();
    SdlPointerTranslator translator;
    translator.SetSizes(c.window, c.drawable);
    PointerEvent out;
    ASSERT_EQ(translator.Translate(c.event, out), c.taken);
    if (!c.taken)
        return;
    EXPECT_EQ(out.type, c.expected.type);
    EXPECT_FLOAT_EQ(out.position.x, c.expected.position.x);
    EXPECT_FLOAT_EQ(out.position.y, c.expected.position.y);
    EXPECT_EQ(out.id, c.expected.id);
    EXPECT_EQ(out.touch, c.expected.touch);
}

using T = PointerEvent::Type;
const glm::ivec2 PORTRAIT{540, 960};
const glm::ivec2 RETINA{1080, 1920};

INSTANTIATE_TEST_SUITE_P(
    Events, PointerTranslation,
    ::testing::Values(TranslateCase{"top left pixel is the top row",
                                    MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0),
                                    PORTRAIT,
                                    PORTRAIT,
                                    true,
                                    {T::Down, {0.0f, 959.0f}, 0, false}},
                      TranslateCase{"bottom right pixel is row zero",
                                    MouseButton(SDL_MOUSEBUTTONUP, 539, 959),
                                    PORTRAIT,
                                    PORTRAIT,
                                    true,
                                    {T::Up, {539.0f, 0.0f}, 0, false}},
                      TranslateCase{"high-dpi scales to drawable pixels",
                                    MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200),
                                    PORTRAIT,
                                    RETINA,
                                    true,
                                    {T::Down, {200.0f, 1519.0f}, 0, false}},
                      TranslateCase{"hover motion is a move",
                                    MouseMotion(10, 20),
                                    PORTRAIT,
                                    PORTRAIT,
                                    true,
                                    {T::Move, {10.0f, 939.0f}, 0, false}},
                      TranslateCase{"right button ignored",
                                    MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
                                    PORTRAIT,
                                    PORTRAIT,
                                    false,
                                    {}},
                      TranslateCase{
                          "mouse made up from a touch dropped",
                          MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                          PORTRAIT,
                          PORTRAIT,
                          false,
                          {}},
                      TranslateCase{"motion made up from a touch dropped",
                                    MouseMotion(5, 5, SDL_TOUCH_MOUSEID),
                                    PORTRAIT,
                                    PORTRAIT,
                                    false,
                                    {}},
                      TranslateCase{"finger down keeps its id",
                                    Finger(SDL_FINGERDOWN, 0.0f, 0.0f, 7),
                                    PORTRAIT,
                                    RETINA,
                                    true,
                                    {T::Down, {0.0f, 1919.0f}, 7, true}},
                      TranslateCase{"finger up at the far corner",
                                    Finger(SDL_FINGERUP, 1.0f, 1.0f, 2),
                                    PORTRAIT,
                                    RETINA,
                                    true,
                                    {T::Up, {1079.0f, 0.0f}, 2, true}},
                      TranslateCase{"finger motion is a move",
                                    Finger(SDL_FINGERMOTION, 0.5f, 0.25f, 1),
                                    PORTRAIT,
                                    PORTRAIT,
                                    true,
                                    {T::Move, {269.5f, 719.25f}, 1, true}},
                      TranslateCase{"touch made up from the mouse dropped",
                                    Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 0, SDL_MOUSE_TOUCHID),
                                    PORTRAIT,
                                    PORTRAIT,
                                    false,
                                    {}}),
    [](const ::testing::TestParamInfo<TranslateCase>& info) {
        std::string name = info.param.label;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        return name;
    });

TEST(PointerTranslator, IgnoresEventsThatAreNotPointers) {
    SdlPointerTranslator translator;
    translator.SetSizes(PORTRAIT, PORTRAIT);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    PointerEvent out;
    EXPECT_FALSE(translator.Translate(key, out));
}

TEST(PointerTranslator, HugeFingerIdsStayNonNegative) {
    SdlPointerTranslator translator;
    translator.SetSizes(PORTRAIT, PORTRAIT);
    PointerEvent out;
    ASSERT_TRUE(translator.Translate(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, (SDL_FingerID{1} << 40) + 5), out));
    EXPECT_GE(out.id, 0);
    EXPECT_EQ(out.id, 5);
}

} // namespace
