/*
 * Checks how a mesh renderer combines its own property overrides with a material that other
 * renderers may share, and when it counts as drawable. The table test walks the fallback order for
 * the colour. The tests after it put two renderers on one material, take an override block out and
 * hand it back, and switch the component and its object off.
 */
#include "engine/render/MeshRenderer.h"

#include "tests/engine/render/RenderFixture.h"
#include "tests/support/PrintFields.h"

#include <memory>
#include <optional>
#include <string>

namespace {

using Engine::Color;
using Engine::Material;
using Engine::MeshRenderer;

struct ColorCase {
    std::string name;
    std::optional<Color> materialColor; // none: no material at all
    std::optional<Color> overrideColor;
    Color expected;
};

void PrintTo(const ColorCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "materialColor", c.materialColor, "overrideColor",
                             c.overrideColor, "expected", c.expected);
}

// RenderFixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class EffectiveColor : public TestSupport::RenderFixture, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(EffectiveColor, OverrideThenMaterialThenWhite) {
    const ColorCase& c = GetParam();
    auto& renderer = Create().AddComponent<MeshRenderer>();
    // An empty optional skips the call, so NoMaterial leaves the renderer as created and expects
    // white.
    if (c.materialColor)
        renderer.SetSharedMaterial(std::make_shared<Material>("Shared", *c.materialColor));
    if (c.overrideColor)
        renderer.SetColorOverride("_Color", *c.overrideColor);
    EXPECT_EQ(renderer.EffectiveColor(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectiveColor,
                         ::testing::Values(ColorCase{"NoMaterial", std::nullopt, std::nullopt, Color(1.0f)},
                                           ColorCase{"MaterialOnly", Color(0, 1, 0, 1), std::nullopt,
                                                     Color(0, 1, 0, 1)},
                                           ColorCase{"OverrideWins", Color(0, 1, 0, 1), Color(1, 0, 0, 0.5f),
                                                     Color(1, 0, 0, 0.5f)},
                                           ColorCase{"OverrideWithoutMaterial", std::nullopt,
                                                     Color(0, 0, 1, 1), Color(0, 0, 1, 1)}),
                         [](const auto& info) { return info.param.name; });

class MeshRendering : public TestSupport::RenderFixture {};

TEST_F(MeshRendering, OverridesLeaveTheSharedMaterialAlone) {
    auto material = std::make_shared<Material>("Coin", Color(1, 1, 0, 1));
    material->SetFloat("_Scale", 2.0f);
    // Both renderers hold the same material object, so an override on A that wrote into it would
    // show up in B as well.
    auto& a = Create("A").AddComponent<MeshRenderer>(nullptr, material);
    auto& b = Create("B").AddComponent<MeshRenderer>(nullptr, material);

    a.SetColorOverride("_Color", Color(1, 0, 0, 1));
    a.SetFloatOverride("_Scale", 5.0f);
    EXPECT_EQ(material->GetColor(), Color(1, 1, 0, 1));
    EXPECT_EQ(b.EffectiveColor(), Color(1, 1, 0, 1));
    EXPECT_EQ(a.EffectiveFloat("_Scale"), 5.0f);
    EXPECT_EQ(b.EffectiveFloat("_Scale"), 2.0f);
    // A name found in neither the overrides nor the material reads as 0.
    EXPECT_EQ(b.EffectiveFloat("_Missing"), 0.0f);

    // Clearing uncovers the material's values again: yellow, and 2 instead of 5.
    a.ClearOverrides();
    EXPECT_FALSE(a.HasOverrides());
    EXPECT_EQ(a.EffectiveColor(), Color(1, 1, 0, 1));
    EXPECT_EQ(a.EffectiveFloat("_Scale"), 2.0f);
}

TEST_F(MeshRendering, OverrideBlockRoundTripsAndKeepsOneEntryPerName) {
    auto& renderer = Create().AddComponent<MeshRenderer>();
    renderer.SetColorOverride("_Color", Color(0.2f));
    Engine::MaterialProperties block = renderer.Overrides();
    block.SetColor("_Color", Color(0.4f));
    // A second write to the same name replaces the first, so a single entry of 0.6 goes back to
    // the renderer.
    block.SetColor("_Color", Color(0.6f));
    renderer.SetOverrides(block);
    ASSERT_EQ(renderer.Overrides().Colors().size(), 1u);
    EXPECT_EQ(renderer.EffectiveColor(), Color(0.6f));
}

TEST_F(MeshRendering, DrawableOnlyWithAMeshWhileEnabledAndActive) {
    auto& object = Create();
    auto& renderer = object.AddComponent<MeshRenderer>();
    // Being visible does not need a mesh but being drawable does, so IsVisible alone cannot decide
    // whether there is something to draw.
    EXPECT_TRUE(renderer.IsVisible());
    EXPECT_FALSE(renderer.IsDrawable());
    renderer.SetMesh(std::make_shared<Engine::Mesh>("Quad"));
    EXPECT_TRUE(renderer.IsDrawable());
    renderer.SetEnabled(false);
    EXPECT_FALSE(renderer.IsDrawable());
    // Enabled again first, so that only the inactive object can make the last check false.
    renderer.SetEnabled(true);
    object.SetActive(false);
    EXPECT_FALSE(renderer.IsDrawable());
}

} // namespace
