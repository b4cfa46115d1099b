/*
 * Sends show and hide requests to a side button that slides in and out, and checks which requests
 * restart the slide and where the button ends. Frames are stepped by hand at 1/60 second, so a
 * slide of 0.3 seconds takes 18 of them. Shown means x 0 and hidden x -300, while y stays at 250.
 */
#include "game/ui/mainmenu/UIMainMenuButton.h"
#include "engine/scene/RectTransform.h"
#include "tests/velora/ui/UIFixture.h"
#include "velora/tween/TweenCase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Velora::UIMainMenuButton;

constexpr float FRAME = 1.0f / 60.0f;
constexpr float OFF_SCREEN_X = -300.0f;

enum class Request { ShowNow, HideNow, Show, Hide };

struct SlideCase {
    std::string name;
    std::vector<Request> requests; // a few frames apart
    bool lastRestartsTheSlide;
    float endX;
};

class UIMainMenuButtonTest : public TestSupport::UIFixture {
protected:
    UIMainMenuButtonTest() {
        Engine::SceneObject& object = Create("Side Button");
        rect = &Engine::RectTransform::Of(object);
        rect->SetAnchoredPosition({0.0f, 250.0f});
        button = &object.AddComponent<UIMainMenuButton>();
        button->rect = *rect;
        button->showHideDuration = 0.3f;
        button->rectXPosBehindOfTheScreen = OFF_SCREEN_X;
    }

    void Send(Request request) {
        switch (request) {
        case Request::ShowNow:
            button->Show(true);
            break;
        case Request::HideNow:
            button->Hide(true);
            break;
        case Request::Show:
            button->Show(false);
            break;
        case Request::Hide:
            button->Hide(false);
            break;
        }
    }

    Engine::RectTransform* rect = nullptr;
    UIMainMenuButton* button = nullptr;
};

// A request the same way as the running slide is a repeat and changes nothing; the other way turns the
// button back, so that it ends where it was last sent.
TEST_F(UIMainMenuButtonTest, ARepeatDuringASlideIsIgnoredAndATurnIsNot) {
    const SlideCase cases[] = {
        {"second quick show", {Request::HideNow, Request::Show, Request::Show}, false, 0.0f},
        {"second quick hide", {Request::ShowNow, Request::Hide, Request::Hide}, false, OFF_SCREEN_X},
        {"show during a hide", {Request::ShowNow, Request::Hide, Request::Show}, true, 0.0f},
        {"hide during a show", {Request::HideNow, Request::Show, Request::Hide}, true, OFF_SCREEN_X},
        {"shown at once during a hide", {Request::ShowNow, Request::Hide, Request::ShowNow}, true, 0.0f},
    };
    for (const SlideCase& c : cases) {
        // Sends the requests before the last, five frames apart. Five frames are 0.083 seconds of
        // a 0.3 second slide, so it is still running when the last one comes. The opening request
        // acts at once and clears what the previous case left.
        for (size_t i = 0; i + 1 < c.requests.size(); ++i) {
            Send(c.requests[i]);
            Frames(5, FRAME);
        }
        // Holding the old tween allows it to be compared with whatever the last request leaves in
        // its place.
        const std::shared_ptr<Velora::TweenCase> running = button->ShowHideCase();
        ASSERT_TRUE(running != nullptr && running->IsActive()) << c.name;
        const float xBefore = rect->AnchoredPosition().x;
        Send(c.requests.back());
        // A turn either puts a new tween in place or ends the old one, as showing at once may need
        // none. A repeat must do neither.
        EXPECT_EQ(button->ShowHideCase() != running || !running->IsActive(), c.lastRestartsTheSlide)
            << c.name;
        if (!c.lastRestartsTheSlide) {
            EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, xBefore) << c.name << ": no jump";
        }
        // These 30 frames are 0.5 seconds, enough for a restarted slide too.
        Frames(30, FRAME);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, c.endX) << c.name;
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 250.0f) << c.name;
    }
}

TEST_F(UIMainMenuButtonTest, ASlideStartsBesideTheScreenAndTakesItsDuration) {
    button->Show(false);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, OFF_SCREEN_X);
    // Nine frames are 0.15 seconds, half the slide; ten more make 19, or 0.317 seconds, just past
    // its end.
    Frames(9, FRAME);
    const float halfway = rect->AnchoredPosition().x;
    EXPECT_GT(halfway, OFF_SCREEN_X);
    EXPECT_LT(halfway, 0.0f);
    Frames(10, FRAME);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 0.0f);
}

} // namespace
