/*
 * Drives the skin store page as a player would, with pointer events in a whole game world, and
 * checks what the page shows, the coin balance and the save state afterwards. A test loads a
 * level, sets up the balance or product list it needs, opens the store, and only then taps or
 * drags. The helpers look up the page and its items afresh on each call, so a test can ask again
 * after a purchase or a reopening. Tests that need a rewarded video build the world with the dummy
 * video options and answer through the dummy panel.
 */
#include "content/art/BoatSkin.h"
#include "content/templates/BoatTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/game/DummyVideos.h"
#include "tests/game/skinstore/SkinStoreTesting.h"
#include "tests/support/GameWorld.h"
#include "velora/ads/AdDummyController.h"
#include "velora/ads/AdDummyHandler.h"
#include "velora/ads/AdsManager.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/save/SaveController.h"
#include "velora/skinstore/SkinPreview3D.h"
#include "velora/skinstore/SkinStoreController.h"
#include "velora/skinstore/UISkinItem.h"
#include "velora/skinstore/UISkinItemsGrid.h"
#include "velora/skinstore/UISkinStore.h"
#include "velora/ui/UIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Velora;
using SkinStore::SkinData;
using SkinStore::SkinStoreController;
using SkinStore::SkinTab;
using SkinStore::UISkinItem;
using SkinStore::UISkinStore;
using SkinStoreTesting::FIRST;
using SkinStoreTesting::Selected;
using TestSupport::GameWorld;

// The page is dereferenced unchecked, so a world must be live. Tests also call this while the page
// is hidden, to see that it then holds no items and no preview.
UISkinStore& Page() {
    return *UIController::GetPage<UISkinStore>();
}

// The second of running time lets the page finish showing before it is checked. An ASSERT that
// fails here leaves only this helper: the calling test is marked as failed but runs on.
void Open(GameWorld& world) {
    SkinStoreController::OpenStore();
    world.Seconds(1.0f);
    ASSERT_TRUE(GameWorld::IsDisplayed<UISkinStore>());
}

void Close(GameWorld& world) {
    UIController::HidePage<UISkinStore>();
    world.Seconds(1.0f);
    ASSERT_FALSE(GameWorld::IsDisplayed<UISkinStore>());
}

std::vector<UISkinItem*> Items() {
    return Page().grid.Get()->Items();
}

// Throws instead of returning null, so a missing item ends the test with its id in the message.
// Tests that buy or reopen look the item up again afterwards instead of keeping the reference.
UISkinItem& Item(const std::string& uniqueId) {
    for (UISkinItem* item : Items())
        if (item->Data()->uniqueId == uniqueId)
            return *item;
    throw std::runtime_error("no item " + uniqueId);
}

// The object must carry a RectTransform. The centre of its world rect is passed on unchanged as
// the pointer position.
glm::vec2 Centre(const Engine::SceneObject& object) {
    return object.GetComponent<Engine::RectTransform>()->WorldRect().Center();
}

// A finger on the screen: down, moved by offset in steps, up.
void Drag(GameWorld& world, glm::vec2 from, glm::vec2 offset, int steps = 10) {
    world.platform.PointerDown(from, 0, true);
    world.Frames(1);
    // Each move gets its own frame, so the game sees a travelling finger and not one jump. An
    // offset of 400 in 10 steps moves 40 a frame, and the last move already lands where the finger
    // lifts.
    for (int i = 1; i <= steps; ++i) {
        world.platform.PointerMove(from + offset * (static_cast<float>(i) / static_cast<float>(steps)), 0,
                                   true);
        world.Frames(1);
    }
    world.platform.PointerUp(from + offset, 0, true);
    world.Frames(1);
}

// A tap is a drag of no length: down, one move on the spot, up. It runs three frames, which
// matters to checks made straight after it.
void TapOn(GameWorld& world, const Engine::SceneObject& object) {
    Drag(world, Centre(object), glm::vec2(0.0f), 1);
}

// A hidden price panel reads as an empty string, whatever text it still holds. That is how the
// tests recognise an owned boat.
std::string PriceOf(const std::string& uniqueId) {
    const UISkinItem& item = Item(uniqueId);
    return item.pricePanel.Get()->ActiveSelf() ? item.priceText.Get()->GetText() : std::string();
}

// The count has to be exactly three, because the last test expects the text "1/3" after one video.
const Tidewatch::Content::BoatSkin& VideoSkin() {
    for (const auto& skin : Tidewatch::Content::BOAT_SKINS)
        if (skin.paidByVideos && skin.price == 3)
            return skin;
    throw std::runtime_error("no three-video skin");
}

// The tests need this second entry to be priced in coins, as the first is owned from the start.
const std::string COINS(Tidewatch::Content::BOAT_SKINS[1].id);
const int COIN_PRICE = Tidewatch::Content::BOAT_SKINS[1].price;

TEST(SkinStorePage, TheGridShowsEverySkinWithItsPriceOrVideoCountAndTheSelectedOneOutlined) {
    GameWorld world;
    world.Load(0);
    Open(world);
    // With equal counts and every id found below, the grid can hold no extra item as long as the
    // ids are distinct.
    ASSERT_EQ(Items().size(), Tidewatch::Content::BOAT_SKINS.size());
    for (const auto& skin : Tidewatch::Content::BOAT_SKINS) {
        const std::string id(skin.id);
        const UISkinItem& item = Item(id);
        EXPECT_EQ(item.IsSelected(), id == FIRST) << id;
        EXPECT_EQ(item.selectionOutline.Get()->ActiveSelf(), id == FIRST) << id;
        // The first boat is owned and shows nothing, a boat for three videos shows "0/3", and a
        // coin boat shows its bare price.
        const std::string expected = id == FIRST         ? ""
                                     : skin.paidByVideos ? "0/" + std::to_string(skin.price)
                                                         : std::to_string(skin.price);
        EXPECT_EQ(PriceOf(id), expected) << id;
        ASSERT_TRUE(item.icon.Get()->GetSprite() && item.icon.Get()->GetSprite()->renderTexture)
            << id << ": its picture is drawn from its own model";
    }
    EXPECT_EQ(Page().previewName.Get()->GetText(), std::string(Tidewatch::Content::BOAT_SKINS[0].name));
    EXPECT_EQ(Page().coinsForAdsText.Get()->GetText(),
              "GET\n" + std::to_string(SkinStoreController::CoinsForAdsAmount()));
}

TEST(SkinStorePage, TappingItemsSelectsOwnedBoatsAndBuysOnlyWhatTheBalanceCovers) {
    struct Case {
        std::string name;
        int balance;
        bool bought;
    };
    // The first balance leaves 5 coins after the purchase. The second is refused and must stay at
    // one below the price.
    const Case cases[] = {{"enough coins", COIN_PRICE + 5, true}, {"one coin short", COIN_PRICE - 1, false}};
    for (const Case& c : cases) {
        GameWorld world;
        world.Load(0);
        CurrenciesController::Set(CurrencyType::Coins, c.balance);
        Open(world);
        // Saving here clears what setting the balance left pending, so IsSaveRequired further down
        // answers for the tap alone.
        SaveController::Save(false);
        SaveController::WaitForWrites();
        TapOn(world, Item(COINS).GetSceneObject());
        // Checked before more time runs, while the shake still has the price enlarged.
        if (!c.bought) {
            EXPECT_GT(Item(COINS).pricePanel.Get()->GetTransform().LocalScale().x, 1.0f)
                << "a short balance shakes the price";
        }
        world.Seconds(0.5f);
        EXPECT_EQ(Selected(), c.bought ? COINS : FIRST) << c.name;
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins),
                  c.bought ? c.balance - COIN_PRICE : c.balance)
            << c.name;
        EXPECT_EQ(SaveController::IsSaveRequired(), c.bought) << c.name;
        EXPECT_EQ(PriceOf(COINS), c.bought ? "" : std::to_string(COIN_PRICE)) << c.name;
        EXPECT_EQ(Item(COINS).IsSelected(), c.bought) << c.name;
        EXPECT_EQ(world.Boat().GetSceneObject().Name(),
                  Tidewatch::Content::BoatTemplateName(Tidewatch::Content::BOAT_SKINS[c.bought ? 1 : 0]))
            << c.name << ": the level's boat is the selected one at once";
        // Only a bought boat leaves two owned ones to switch between. Going back to the first must
        // cost nothing, so the balance stays at 5.
        if (!c.bought)
            continue;
        TapOn(world, Item(FIRST).GetSceneObject());
        world.Frames(1);
        EXPECT_EQ(Selected(), FIRST) << "an owned boat is selected again by a tap";
        EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), c.balance - COIN_PRICE);
    }
}

TEST(SkinStorePage, OnlyATabOfMoreThanSixSkinsScrolls) {
    struct Case {
        size_t skins;
        bool scrolls;
    };
    // Six and seven stand on either side of the limit, so a limit off by one fails in one of them.
    for (const Case& c : {Case{6, false}, Case{7, true}, Case{9, true}}) {
        GameWorld world;
        world.Load(0);
        // The scene's store, cut down to the case's number of boats.
        auto* store =
            world.runtime.Scenes().ActiveScene().Find("Skin Store")->GetComponent<SkinStoreController>();
        // The list is cut before Init and before the page opens, so both the store and the grid
        // work from the shorter one.
        store->database.products.resize(c.skins);
        SkinStoreController::Init();
        Open(world);
        ASSERT_EQ(Items().size(), c.skins);
        const Engine::ScrollRect& scroll = *Page().scroll.Get();
        EXPECT_EQ(scroll.Vertical(), c.scrolls) << c.skins;
        EXPECT_EQ(Page().scrollBar.Get()->ActiveSelf(), c.scrolls) << c.skins;
        const glm::vec2 viewport = Centre(scroll.viewport.Get()->GetSceneObject());
        const std::string before = Selected();
        // The finger goes down and up inside the list, where the release could be taken for a tap.
        // That is why the selection is compared before and after.
        Drag(world, viewport, {0.0f, 400.0f});
        EXPECT_EQ(scroll.ScrollOffset() > 0.0f, c.scrolls) << c.skins;
        // The drag may not leave the list pulled beyond its end, however short the scrolling range
        // is.
        EXPECT_LE(scroll.ScrollOffset(), scroll.MaxScrollOffset()) << c.skins;
        EXPECT_EQ(Selected(), before) << c.skins << ": a drag is no tap";
        Close(world);
        Open(world);
        EXPECT_EQ(Page().scroll.Get()->ScrollOffset(), 0.0f) << c.skins << ": the store opens at the top";
    }
}

// The live cameras drawing into a texture.
int CamerasDrawingInto(const std::weak_ptr<Engine::RenderTexture>& texture) {
    int count = 0;
    // A texture that is gone locks to null. The null check on the camera keeps cameras without a
    // target from being counted as drawing into it.
    for (const Engine::Camera* camera : Engine::Camera::AllCameras())
        count += camera->TargetTexture() != nullptr && camera->TargetTexture() == texture.lock() ? 1 : 0;
    return count;
}

TEST(SkinStorePage, ThePreviewDrawsIntoOneTextureForTheWholeRunAndOnlyWhileTheStoreIsOpen) {
    GameWorld world;
    world.Load(0);
    // Enough to pay for the coin boats in the loop. The video boats are granted through the last
    // argument of BuyProduct instead.
    CurrenciesController::Set(CurrencyType::Coins, 100000);
    Open(world);
    SkinStore::SkinPreview3D* preview = Page().Preview();
    ASSERT_NE(preview, nullptr);
    // Held weakly, so the test does not keep the texture alive itself and would notice if the
    // preview let go of it.
    const std::weak_ptr<Engine::RenderTexture> texture = preview->Texture();
    ASSERT_FALSE(texture.expired());
    for (size_t i = 1; i < Tidewatch::Content::BOAT_SKINS.size(); ++i) {
        const auto& skin = Tidewatch::Content::BOAT_SKINS[i];
        // Relies on the first tab listing its products in the order of BOAT_SKINS.
        const SkinData& data = *SkinStoreController::GetProducts(*SkinStoreController::GetTab(0))[i];
        SkinStoreController::BuyProduct(data, true, skin.paidByVideos);
        world.Frames(2);
        ASSERT_EQ(Page().Preview(), preview) << skin.id;
        EXPECT_EQ(preview->Texture(), texture.lock()) << skin.id << ": the redraw reuses its texture";
        ASSERT_NE(preview->SpawnedModel(), nullptr);
        // The model's name shows that the preview did change; an unchanged texture alone would
        // also fit a preview that never redrew.
        EXPECT_EQ(preview->SpawnedModel()->Name(), data.previewTemplate.name) << skin.id;
    }
    // Counted after all the boats have been shown, so a part added to the rig for each boat would
    // raise the number.
    EXPECT_EQ(preview->GetSceneObject().GetTransform().ChildCount(), 3u) << "stand, model parent, camera";
    EXPECT_EQ(CamerasDrawingInto(texture), 1);
    // Several rounds, so that a rig or camera added at each opening would show up as a second one.
    for (int round = 0; round < 3; ++round) {
        Close(world);
        EXPECT_EQ(Page().Preview(), nullptr);
        EXPECT_EQ(CamerasDrawingInto(texture), 0) << "a closed store draws nothing";
        Open(world);
        ASSERT_EQ(Page().Preview(), preview) << "one rig for every opening";
        EXPECT_EQ(preview->Texture(), texture.lock()) << "and one texture";
        EXPECT_EQ(CamerasDrawingInto(texture), 1);
    }
}

TEST(SkinStorePage, CoinsForAVideoArriveWithTheFlyingCoins) {
    GameWorld world(DummyVideos::Options());
    world.Load(0);
    // The dummy video needs this time to load, and the same wait comes again before the second
    // video.
    world.Seconds(1.5f);
    Open(world);
    ASSERT_TRUE(AdsManager::IsRewardBasedVideoLoaded());
    Engine::Button& button = *Page().coinsForAdsButton.Get();
    ASSERT_TRUE(button.GetSceneObject().ActiveInHierarchy());
    TapOn(world, button.GetSceneObject());
    EXPECT_FALSE(button.IsInteractable()) << "one video at a time";
    DummyVideos::Panel().OnRewardButton();
    world.Frames(2);
    // The reward is granted here but not yet paid: the balance changes only once the coins have
    // flown, within the three seconds below.
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0) << "not before the coins reach the balance";
    world.Seconds(3.0f);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), SkinStoreController::CoinsForAdsAmount());
    EXPECT_TRUE(button.IsInteractable());

    world.Seconds(1.5f);
    TapOn(world, button.GetSceneObject());
    DummyVideos::Panel().OnRewardedCloseButton();
    // As long as the wait after the paid video, so coins wrongly on their way would have arrived.
    // The balance must still be one reward, not two.
    world.Seconds(3.0f);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), SkinStoreController::CoinsForAdsAmount())
        << "a video closed early pays nothing";
    EXPECT_TRUE(button.IsInteractable());
}

TEST(SkinStorePage, AVideoAnsweredAfterTheStoreClosedCountsButDrawsNothing) {
    GameWorld world(DummyVideos::Options());
    world.Load(0);
    world.Seconds(1.5f);
    Open(world);
    const std::string id(VideoSkin().id);
    TapOn(world, Item(id).GetSceneObject());
    // The order is the point: the video starts from the open page, the page goes away, and only
    // then does the reward come in.
    Close(world);
    DummyVideos::Panel().OnRewardButton();
    world.Seconds(0.5f);
    // The count is read from the product itself, since the hidden page has no items to ask.
    const SkinData* skin = nullptr;
    for (const SkinData* product : SkinStoreController::GetProducts(*SkinStoreController::GetTab(0)))
        if (product->uniqueId == id)
            skin = product;
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->RewardedVideoWatchedAmount(), 1);
    EXPECT_TRUE(Items().empty()) << "the hidden page made no grid";
    EXPECT_EQ(Page().Preview(), nullptr) << "the hidden page made no preview";
    Open(world);
    EXPECT_EQ(PriceOf(id), "1/3");
}

} // namespace
