/*
 * Exercises the panel that shows a currency's balance as text with an icon, run inside a simulated
 * runtime. MakePanel builds a panel, then the tests move the balance through the currencies
 * controller and read the label back. The panel may come before or after the currencies and has to
 * end up showing the balance either way. Subscriptions are checked by counting the listeners on
 * the currency's change event.
 */
#include "CurrenciesFixture.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "velora/currencies/CurrencyUIPanelSimple.h"

namespace {

using TestSupport::CurrenciesFixture;
using Velora::CurrenciesController;
using Velora::CurrencyType;
using Velora::CurrencyUIPanelSimple;

class CurrencyPanelTest : public CurrenciesFixture {
protected:
    // A panel with its label and icon, its fields set before it first becomes active.
    CurrencyUIPanelSimple& MakePanel(bool initialiseOnStart, bool updateOnChange, bool useFormattedAmount) {
        Engine::SceneObject& object = runtime->Create("Coins Panel");
        // Switched off while the fields are set, because activation is what starts the panel: left
        // active, it could start with no label, icon or currency type.
        object.SetActive(false);
        Engine::RectTransform::Of(object);
        label = &runtime->Create("Amount", &object).AddComponent<Engine::Text>();
        image = &runtime->Create("Icon", &object).AddComponent<Engine::Image>();
        auto& panel = object.AddComponent<CurrencyUIPanelSimple>();
        panel.SetCurrencyType(CurrencyType::Coins);
        panel.SetInitialiseOnStart(initialiseOnStart);
        panel.SetUpdateOnChange(updateOnChange);
        panel.SetUseFormattedAmount(useFormattedAmount);
        panel.SetText(label);
        panel.SetIcon(image);
        object.SetActive(true);
        return panel;
    }

    Engine::Text* label = nullptr;
    Engine::Image* image = nullptr;
};

TEST_F(CurrencyPanelTest, APanelCreatedBeforeTheCurrenciesShowsTheBalanceOnceTheyInitialise) {
    auto& panel = MakePanel(true, true, true);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(panel.Currency(), nullptr);
    EXPECT_EQ(panel.RectTransform(), panel.GetComponent<Engine::RectTransform>());

    auto coins = Coins(1500);
    Start({coins});
    EXPECT_EQ(label->GetText(), "1.5K");
    EXPECT_EQ(image->GetSprite(), coins->Icon());
    EXPECT_EQ(panel.Currency(), coins);

    // 1500 + 10500 = 12000, shown as 12K. No Redraw is called, so the change event alone has to
    // refresh the label.
    CurrenciesController::Add(CurrencyType::Coins, 10500);
    EXPECT_EQ(label->GetText(), "12K");
}

TEST_F(CurrencyPanelTest, APanelCreatedAfterwardsInitialisesAtOnce) {
    Start({Coins(250)});
    MakePanel(true, true, false);
    EXPECT_EQ(label->GetText(), "250");
}

TEST_F(CurrencyPanelTest, OnlyAPanelThatUpdatesOnChangeFollowsTheBalance) {
    Start({Coins(7)});
    auto& panel = MakePanel(false, false, false);
    EXPECT_EQ(label->GetText(), "");
    panel.Initialise();
    // A second call must change nothing, so it is made before the label is read.
    panel.Initialise();
    EXPECT_EQ(label->GetText(), "7");
    // The balance is now 8, but this panel isn't listening, so the label keeps 7 until Redraw
    // reads the balance again.
    CurrenciesController::Add(CurrencyType::Coins, 1);
    EXPECT_EQ(label->GetText(), "7");
    panel.Redraw();
    EXPECT_EQ(label->GetText(), "8");
}

TEST_F(CurrencyPanelTest, DisableStopsFollowingAndActivateResumesOnce) {
    Start({Coins(7)});
    auto& panel = MakePanel(true, true, false);
    panel.Disable();
    CurrenciesController::Add(CurrencyType::Coins, 1);
    EXPECT_EQ(label->GetText(), "7");
    panel.Activate();
    // Activating twice must not subscribe twice. The listener count of 1 below shows it; the label
    // can't, since a doubled redraw would still show 9.
    panel.Activate();
    CurrenciesController::Add(CurrencyType::Coins, 1);
    EXPECT_EQ(label->GetText(), "9");
    EXPECT_EQ(CurrenciesController::GetCurrency(CurrencyType::Coins)->OnCurrencyChanged.Count(), 1u);
}

TEST_F(CurrencyPanelTest, SetAmountShowsAGivenAmount) {
    Start({Coins(7)});
    auto& panel = MakePanel(true, true, true);
    panel.SetAmount(123456, true);
    EXPECT_EQ(label->GetText(), "123K");
    panel.SetAmount(123456, false);
    EXPECT_EQ(label->GetText(), "123456");
}

TEST_F(CurrencyPanelTest, ADestroyedPanelStopsListening) {
    Start({Coins(7)});
    auto& panel = MakePanel(true, true, false);
    Engine::Destroy(panel.GetSceneObject());
    runtime->Frames(1);
    // No listener may remain, or the Add that follows would call into a destroyed panel.
    EXPECT_EQ(CurrenciesController::GetCurrency(CurrencyType::Coins)->OnCurrencyChanged.Count(), 0u);
    CurrenciesController::Add(CurrencyType::Coins, 1);
}

} // namespace
