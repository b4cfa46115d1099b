/*
 * Checks the store's rules through its controller, without opening its page: what a first start
 * gives, what coins and videos buy, and what selecting does to the boat in the level. Restarts are
 * played by letting one GameWorld go out of scope and building another over the same temporary
 * folder, so only what was saved can reach the second. Saving between steps also clears the mark
 * that progress is pending, which lets a test tell which call set it. The last test puts a store
 * of its own in place of the scene's, to feed it badly authored tabs and skins.
 */
#include "content/art/BoatSkin.h"
#include "engine/scene/SceneObject.h"
#include "tests/game/DummyVideos.h"
#include "tests/game/skinstore/SkinStoreTesting.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TemporaryDataDirectory.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdDummyHandler.h"
#include "velora/ads/AdsManager.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/save/SaveController.h"
#include "velora/save/SimpleStringSave.h"
#include "velora/skinstore/SkinSave.h"
#include "velora/skinstore/SkinStoreController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Velora;
using SkinStore::SkinData;
using SkinStore::SkinStoreController;
using SkinStore::SkinTab;
using SkinStoreTesting::FIRST;
using SkinStoreTesting::Selected;
using TestSupport::GameWorld;

// Searches the first tab only. The reference belongs to the running world's store, so after a
// restart the skin has to be looked up again.
const SkinData& Skin(const std::string& uniqueId) {
    for (const SkinData* skin : SkinStoreController::GetProducts(*SkinStoreController::GetTab(0)))
        if (skin->uniqueId == uniqueId)
            return *skin;
    throw std::runtime_error("no skin " + uniqueId);
}

// The ids come in the order of the tab's products, so comparing the result with a list also
// compares the order.
std::vector<std::string> Unlocked() {
    std::vector<std::string> ids;
    for (const SkinData* skin : SkinStoreController::GetProducts(*SkinStoreController::GetTab(0)))
        if (skin->IsUnlocked())
            ids.push_back(skin->uniqueId);
    return ids;
}

// Waiting matters as much as saving: a following world reads the folder, and the write has to be
// finished by then. Afterwards IsSaveRequired is false until something changes.
void SaveNow() {
    SaveController::Save(false);
    SaveController::WaitForWrites();
}

const Tidewatch::Content::BoatSkin& CoinSkin() {
    return Tidewatch::Content::BOAT_SKINS[1];
}

TEST(SkinStore, TheAuthoredBoatsAreEightAtLeastWithCoinPricesRisingAndSomeForVideos) {
    std::vector<int> coinPrices;
    int forVideos = 0;
    // A price of zero counts for neither group, so the free first boat does not enter the
    // comparison of coin prices.
    for (const auto& skin : Tidewatch::Content::BOAT_SKINS)
        if (skin.paidByVideos)
            forVideos += skin.price > 0 ? 1 : 0;
        else if (skin.price > 0)
            coinPrices.push_back(skin.price);
    EXPECT_GE(Tidewatch::Content::BOAT_SKINS.size(), 8u);
    EXPECT_GE(forVideos, 2);
    ASSERT_GE(coinPrices.size(), 2u);
    // Strictly rising in the order of the list: two neighbouring coin boats at the same price fail
    // as well.
    for (size_t i = 1; i < coinPrices.size(); ++i)
        EXPECT_GT(coinPrices[i], coinPrices[i - 1]);
    EXPECT_EQ(Tidewatch::Content::BOAT_SKINS[0].price, 0) << "the first boat is the one every player has";
}

TEST(SkinStore, AFirstStartOwnsAndSelectsOnlyTheFirstBoatAndSavesIt) {
    TestSupport::TemporaryDataDirectory folder;
    {
        GameWorld run{GameWorld::InCallersDataDirectory{}};
        EXPECT_EQ(Selected(), FIRST);
        EXPECT_EQ(Unlocked(), std::vector<std::string>{FIRST});
        SaveNow();
        // Both the key, made of "Skin :" and the id, and the exact text are pinned, because saved
        // progress is found and read by them.
        EXPECT_EQ(SaveController::GetSaveObject<SkinStore::SkinSave>("Skin :" + FIRST)->ToJsonText(),
                  R"({"isUnlocked":true,"rewardedVideoWatchedAmount":0})");
    }
    // The first world is gone by now, so what this one holds was read from the folder.
    GameWorld next{GameWorld::InCallersDataDirectory{}};
    EXPECT_EQ(SaveController::GetSaveObject<SkinStore::SkinSave>("Skin :" + FIRST)->ToJsonText(),
              R"({"isUnlocked":true,"rewardedVideoWatchedAmount":0})");
}

TEST(SkinStore, ACoinBoatIsPaidOnlyWhenTheBalanceCoversIt) {
    struct Case {
        std::string name;
        int balance;
        bool bought;
    };
    const int price = CoinSkin().price;
    // The cases stand around the price: 7 coins are left, none are left, or the purchase is
    // refused and the balance stays one below the price.
    const Case cases[] = {{"enough coins", price + 7, true},
                          {"exactly enough", price, true},
                          {"one coin short", price - 1, false}};
    for (const Case& c : cases) {
        TestSupport::TemporaryDataDirectory folder;
        {
            GameWorld run{GameWorld::InCallersDataDirectory{}};
            // The first start's own changes are saved first and the new balance after it, so only
            // BuyProduct can make a save required below.
            SaveNow();
            CurrenciesController::Set(CurrencyType::Coins, c.balance);
            SaveNow();
            const SkinData& skin = Skin(std::string(CoinSkin().id));
            // The second argument asks to select the boat once bought; the third, false here,
            // would give it without payment.
            EXPECT_EQ(SkinStoreController::BuyProduct(skin, true, false), c.bought) << c.name;
            EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins),
                      c.bought ? c.balance - price : c.balance)
                << c.name;
            EXPECT_EQ(skin.IsUnlocked(), c.bought) << c.name;
            EXPECT_EQ(Selected(), c.bought ? skin.uniqueId : FIRST) << c.name;
            EXPECT_EQ(SaveController::IsSaveRequired(), c.bought) << c.name;
            // Saved after a refusal too, so the restart also shows that a refused purchase left no
            // trace in the folder.
            SaveNow();
        }
        GameWorld next{GameWorld::InCallersDataDirectory{}};
        EXPECT_EQ(Skin(std::string(CoinSkin().id)).IsUnlocked(), c.bought) << c.name;
        EXPECT_EQ(Selected(), c.bought ? std::string(CoinSkin().id) : FIRST) << c.name;
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), c.bought ? c.balance - price : c.balance)
            << c.name;
    }
}

TEST(SkinStore, AVideoBoatCountsEarnedVideosWhateverTheBalance) {
    // A boat for exactly three videos, because the expected counts in the cases are written for
    // that number.
    const Tidewatch::Content::BoatSkin* videoSkin = nullptr;
    for (const auto& skin : Tidewatch::Content::BOAT_SKINS)
        if (skin.paidByVideos && skin.price == 3)
            videoSkin = &skin;
    ASSERT_NE(videoSkin, nullptr);
    struct Case {
        std::string name;
        int balance;
        std::vector<bool> earned;
        int watched;
        bool unlocked;
    };
    // In "closed early between" the videos count 1, then nothing, then 1 more. That makes 2 of 3,
    // so the boat stays locked. A full purse changes nothing in the other cases.
    const Case cases[] = {
        {"three earned, no coins", 0, {true, true, true}, 3, true},
        {"three earned, rich", 100000, {true, true, true}, 3, true},
        {"two earned", 100000, {true, true}, 2, false},
        {"closed early between", 0, {true, false, true}, 2, false},
        {"closed early only", 100000, {false}, 0, false},
    };
    for (const Case& c : cases) {
        TestSupport::TemporaryDataDirectory folder;
        {
            GameWorld world(GameWorld::InCallersDataDirectory{}, DummyVideos::Options());
            CurrenciesController::Set(CurrencyType::Coins, c.balance);
            SaveNow();
            const SkinData& skin = Skin(std::string(videoSkin->id));
            for (bool earned : c.earned) {
                // Each round needs a freshly loaded video, and loading takes time after the one
                // before.
                world.Seconds(1.5f);
                ASSERT_TRUE(AdsManager::IsRewardBasedVideoLoaded()) << c.name;
                // False even for the third video: the call only starts the video, and the boat is
                // unlocked later, when the reward comes in.
                EXPECT_FALSE(SkinStoreController::BuyProduct(skin, true, false)) << c.name;
                world.Frames(1);
                if (earned)
                    DummyVideos::Panel().OnRewardButton();
                else
                    DummyVideos::Panel().OnRewardedCloseButton();
                // Gives the answer time to reach the store before the next round or the final
                // checks.
                world.Seconds(0.5f);
            }
            EXPECT_EQ(skin.RewardedVideoWatchedAmount(), c.watched) << c.name;
            EXPECT_EQ(skin.IsUnlocked(), c.unlocked) << c.name;
            EXPECT_EQ(Selected(), c.unlocked ? skin.uniqueId : FIRST) << c.name;
            EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), c.balance)
                << c.name << ": no coins taken";
            // A video closed early is no progress, so the case with nothing else leaves nothing to
            // save.
            EXPECT_EQ(SaveController::IsSaveRequired(), c.watched > 0) << c.name;
            SaveNow();
        }
        GameWorld next{GameWorld::InCallersDataDirectory{}};
        const SkinData& skin = Skin(std::string(videoSkin->id));
        EXPECT_EQ(skin.RewardedVideoWatchedAmount(), c.watched) << c.name << " after a restart";
        EXPECT_EQ(skin.IsUnlocked(), c.unlocked) << c.name << " after a restart";
    }
}

TEST(SkinStore, ASelectedBoatSailsAtOnceAndFromTheNextStartOn) {
    TestSupport::TemporaryDataDirectory folder;
    const std::string chosen(CoinSkin().id);
    {
        GameWorld world{GameWorld::InCallersDataDirectory{}};
        world.Play(0);
        SaveNow();
        const SkinData& skin = Skin(chosen);
        EXPECT_FALSE(SkinStoreController::SelectProduct(skin)) << "a locked boat is not selected";
        EXPECT_EQ(world.Boat().GetSceneObject().Name(), Skin(FIRST).skinTemplate.name);

        // Given without payment and without selecting, so the balance plays no part and the
        // selection can be tested by itself.
        ASSERT_TRUE(SkinStoreController::BuyProduct(skin, false, true));
        EXPECT_EQ(Selected(), FIRST) << "bought without selecting";
        // Clears the mark the purchase left; otherwise the check after SelectProduct would pass
        // even if selecting marked nothing.
        SaveNow();
        EXPECT_TRUE(SkinStoreController::SelectProduct(skin));
        EXPECT_TRUE(SaveController::IsSaveRequired()) << "a changed selection is progress to keep";
        // The level's boat is looked at after a frame has run, with no reload in between.
        world.Frames(1);
        EXPECT_EQ(world.Boat().GetSceneObject().Name(), skin.skinTemplate.name);
        SaveNow();
        // Still returns true, as the boat is owned and selected. Only the need to save tells this
        // call from the first.
        EXPECT_TRUE(SkinStoreController::SelectProduct(skin));
        EXPECT_FALSE(SaveController::IsSaveRequired()) << "selecting the selected boat changes nothing";

        world.Play(1);
        EXPECT_EQ(world.Boat().GetSceneObject().Name(), skin.skinTemplate.name) << "the next level";
    }
    GameWorld next{GameWorld::InCallersDataDirectory{}};
    EXPECT_EQ(Selected(), chosen);
    EXPECT_EQ(next.Boat().GetSceneObject().Name(), Skin(chosen).skinTemplate.name);
}

// A store of the test's own making, in place of the scene's.
SkinStoreController& OwnStore(GameWorld& world, std::vector<SkinStore::TabData> tabs,
                              std::vector<SkinData> skins) {
    auto& store =
        world.runtime.Scenes().ActiveScene().CreateObject("Test Store").AddComponent<SkinStoreController>();
    // Init comes after both lists are filled, since it works out the first skin to give from them.
    // From then on the static calls answer for this store. The returned reference lives as long as
    // the world's scene.
    store.database.tabs = std::move(tabs);
    store.database.products = std::move(skins);
    SkinStoreController::Init();
    return store;
}

// The price of 100 is there so that an unlocked skin can only be the first start's gift and not
// one that costs nothing.
SkinData Authored(std::string id, int32_t tabId, bool dummy = false) {
    SkinData skin;
    skin.uniqueId = std::move(id);
    skin.tabId = tabId;
    skin.isDummy = dummy;
    skin.cost = 100;
    return skin;
}

TEST(SkinStore, AuthoredMistakesNeitherCrashNorGiveSkinsAway) {
    struct Case {
        std::string name;
        std::vector<SkinStore::TabData> tabs;
        std::vector<SkinData> skins;
        std::string selected;
    };
    const SkinStore::TabData first{"first", "First"};
    const SkinStore::TabData second{"second", "Second"};
    // A tabId is a position in the list of tabs: with one tab, 3 lies beyond the end and -1 before
    // the start, so "a" is the first usable skin. Where "b" is listed before "a", "a" still wins
    // because its tab comes first.
    const Case cases[] = {
        {"a skin naming no tab",
         {first},
         {Authored("lost", 3), Authored("below", -1), Authored("a", 0)},
         "a"},
        {"a dummy slot first", {first}, {Authored("slot", 0, true), Authored("a", 0)}, "a"},
        {"an empty tab first", {first, second}, {Authored("b", 1), Authored("b2", 1)}, "b"},
        {"skins listed against the tab order", {first, second}, {Authored("b", 1), Authored("a", 0)}, "a"},
        {"only dummies", {first}, {Authored("slot", 0, true)}, ""},
    };
    for (const Case& c : cases) {
        GameWorld world;
        SkinStoreController& store = OwnStore(world, c.tabs, c.skins);
        EXPECT_EQ(Selected(), c.selected) << c.name;
        std::vector<std::string> unlocked;
        // Goes through the raw products and not through the tabs, so skins that belong to no tab
        // are checked for being unlocked as well.
        for (const SkinData& skin : store.database.products) {
            if (skin.IsUnlocked())
                unlocked.push_back(skin.uniqueId);
            // A dummy stays locked even when it is asked for without payment.
            if (skin.isDummy) {
                EXPECT_FALSE(SkinStoreController::BuyProduct(skin, true, true)) << c.name;
                EXPECT_FALSE(SkinStoreController::SelectProduct(skin)) << c.name;
                EXPECT_FALSE(skin.IsUnlocked()) << c.name;
            }
        }
        EXPECT_EQ(unlocked,
                  c.selected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.selected})
            << c.name << ": a first start gives away one skin";
    }
}

} // namespace
