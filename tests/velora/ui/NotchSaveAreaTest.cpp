/*
 * Checks how a fitter turns the platform's safe area into panel anchors: the edges of the
 * rectangle divided by the screen size, with the full 0 to 1 span on an axis the fitter does not
 * conform to. Panels start from marker anchors, so a test can tell an applied area from one that
 * left them alone. They reach the fitter through its safePanels list or through the static
 * registration, and Initialise brings the fitter into use. After that, Refresh applies a changed
 * area, or the same one again when forced.
 */
#include "UIFixture.h"

#include "engine/platform/PixelRect.h"
#include "engine/scene/RectTransform.h"
#include "tests/support/PrintFields.h"
#include "velora/ui/NotchSaveArea.h"

#include <string>
#include <vector>

namespace {

using TestSupport::UIFixture;
using Velora::NotchSaveArea;

// The tolerance absorbs the rounding of quotients such as 100 / 1920, which have no exact float
// value.
void ExpectAnchors(const Engine::RectTransform& rect, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(rect.AnchorMin().x, min.x, 1e-6f);
    EXPECT_NEAR(rect.AnchorMin().y, min.y, 1e-6f);
    EXPECT_NEAR(rect.AnchorMax().x, max.x, 1e-6f);
    EXPECT_NEAR(rect.AnchorMax().y, max.y, 1e-6f);
}

class SafeAreaFixture : public UIFixture {
protected:
    Engine::RectTransform& MakePanel(const std::string& name) {
        Engine::RectTransform& rect = Engine::RectTransform::Of(Create(name));
        rect.SetAnchors(UNTOUCHED_MIN, UNTOUCHED_MAX);
        return rect;
    }
    // Initialise is left to the test, so panels can join before or after the fitter comes into
    // use.
    NotchSaveArea& MakeFitter(bool conformX, bool conformY) {
        auto& fitter = Create("Safe Area").AddComponent<NotchSaveArea>();
        fitter.conformX = conformX;
        fitter.conformY = conformY;
        return fitter;
    }

    // No case expects these values from a fit, so an anchor that was never written cannot pass for
    // a fitted one.
    static constexpr glm::vec2 UNTOUCHED_MIN{0.25f, 0.25f};
    static constexpr glm::vec2 UNTOUCHED_MAX{0.75f, 0.75f};
};

// With applied false, min and max are not read and the panels must keep their marker anchors.
struct SafeAreaCase {
    std::string name;
    glm::ivec2 screen;
    Engine::PixelRect safeArea;
    bool conformX;
    bool conformY;
    bool applied;
    glm::vec2 min;
    glm::vec2 max;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SafeAreaCase.
void PrintTo(const SafeAreaCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "screen", c.screen, "safeArea", c.safeArea, "conformX",
                             c.conformX, "conformY", c.conformY, "applied", c.applied, "min", c.min, "max",
                             c.max);
}

class SafeAreaAnchors : public SafeAreaFixture, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeAreaAnchors, AnchorThePanelsToTheHonouredInsets) {
    const SafeAreaCase& c = GetParam();
    test.platform.SetScreenSize(c.screen);
    test.platform.SetSafeArea(c.safeArea);
    Engine::RectTransform& authored = MakePanel("Authored");
    NotchSaveArea& fitter = MakeFitter(c.conformX, c.conformY);
    fitter.safePanels.emplace_back(authored);
    fitter.Initialise();
    // This panel registers after Initialise and no Refresh follows, so the registration itself has
    // to fit it.
    Engine::RectTransform& registered = MakePanel("Registered");
    NotchSaveArea::RegisterRectTransform(registered);

    // Holds for the refused cases too: the area is remembered even when its anchors are not
    // applied.
    EXPECT_EQ(NotchSaveArea::LastSafeArea(), c.safeArea);
    for (const Engine::RectTransform* rect : {&authored, &registered}) {
        if (c.applied)
            ExpectAnchors(*rect, c.min, c.max);
        else
            ExpectAnchors(*rect, UNTOUCHED_MIN, UNTOUCHED_MAX);
    }
}

// In BothInsetsHonoured the lower edge is 100 / 1920 = 0.0520833 and the upper (100 + 1700) / 1920
// = 0.9375. SideNotch does the same sideways: 132 / 1920 = 0.06875 and (132 + 1656) / 1920 =
// 0.93125. An x of -10 gives a negative anchor, and a screen of 0 by 0 gives no usable quotient,
// so both leave the panels alone. The names become test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Examples, SafeAreaAnchors,
    ::testing::Values(
        SafeAreaCase{
            "VerticalInsetsIgnored", {1080, 1920}, {0, 100, 1080, 1700}, true, false, true, {0, 0}, {1, 1}},
        SafeAreaCase{"BothInsetsHonoured",
                     {1080, 1920},
                     {0, 100, 1080, 1700},
                     true,
                     true,
                     true,
                     {0.0f, 0.052083332f},
                     {1.0f, 0.9375f}},
        SafeAreaCase{
            "HorizontalInsetsIgnored", {1920, 1080}, {132, 0, 1656, 1080}, false, true, true, {0, 0}, {1, 1}},
        SafeAreaCase{"SideNotch",
                     {1920, 1080},
                     {132, 0, 1656, 1080},
                     true,
                     true,
                     true,
                     {0.06875f, 0.0f},
                     {0.93125f, 1.0f}},
        SafeAreaCase{
            "NegativeAnchorsAreNotApplied", {1080, 1920}, {-10, 0, 1080, 1920}, true, true, false, {}, {}},
        SafeAreaCase{"AScreenWithoutPixelsAppliesNothing", {0, 0}, {0, 0, 1, 1}, true, true, false, {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SafeAreaFixture, ARefreshWithoutChangeLeavesThePanelsAlone) {
    test.platform.SetSafeArea(Engine::PixelRect{0, 100, 1080, 1700});
    Engine::RectTransform& panel = MakePanel("Panel");
    NotchSaveArea& fitter = MakeFitter(true, true);
    NotchSaveArea::RegisterRectTransform(panel);
    fitter.Initialise();
    // Overwrites the fitted anchors, so that a later write by Refresh shows.
    panel.SetAnchors(UNTOUCHED_MIN, UNTOUCHED_MAX);

    fitter.Refresh(false);
    ExpectAnchors(panel, UNTOUCHED_MIN, UNTOUCHED_MAX);
    fitter.Refresh(true);
    ExpectAnchors(panel, {0.0f, 0.052083332f}, {1.0f, 0.9375f});

    panel.SetAnchors(UNTOUCHED_MIN, UNTOUCHED_MAX);
    // The new area starts at 0 and ends at 1800 / 1920 = 0.9375, so the unforced Refresh sees a
    // change and writes again.
    test.platform.SetSafeArea(Engine::PixelRect{0, 0, 1080, 1800});
    fitter.Refresh(false);
    ExpectAnchors(panel, {0.0f, 0.0f}, {1.0f, 0.9375f});
}

TEST_F(SafeAreaFixture, DestroyedPanelsAreDroppedWhenTheNextSafeAreaIsApplied) {
    Engine::RectTransform& kept = MakePanel("Kept");
    Engine::RectTransform& gone = MakePanel("Gone");
    NotchSaveArea& fitter = MakeFitter(true, true);
    fitter.safePanels = {Engine::Ref<Engine::RectTransform>(kept), Engine::Ref<Engine::RectTransform>(gone)};
    fitter.Initialise();
    Engine::Destroy(gone.GetSceneObject());
    // Destruction takes effect at the end of a frame, so one has to run before the panel is really
    // gone.
    Frames(1, 0.02f);
    // The safe area has not changed, so the refresh is forced to make the fitter walk its list and
    // drop the dead entry.
    fitter.Refresh(true);
    EXPECT_EQ(NotchSaveArea::RegisteredTransforms(), std::vector<Engine::RectTransform*>{&kept});
}

// Before a fitter is in use, a registration only joins the list.
TEST_F(SafeAreaFixture, RegisteringBeforeTheFitterWaitsForIt) {
    test.platform.SetSafeArea(Engine::PixelRect{0, 100, 1080, 1700});
    Engine::RectTransform& panel = MakePanel("Panel");
    NotchSaveArea::RegisterRectTransform(panel);
    ExpectAnchors(panel, UNTOUCHED_MIN, UNTOUCHED_MAX);
    MakeFitter(true, true).Initialise();
    ExpectAnchors(panel, {0.0f, 0.052083332f}, {1.0f, 0.9375f});
}

} // namespace
