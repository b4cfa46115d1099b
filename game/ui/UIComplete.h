#pragma once

#include "engine/scene/Ref.h"
#include "velora/tween/TweenCallbacks.h"
#include "velora/ui/UIPage.h"

#include <cstdint>
#include <vector>

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Velora {

/// The level complete page: a darkened screen, a back panel drawn outline first, the stars of the level
/// just won, the coins picked with a button that triples them by a rewarded video, a replay button and,
/// after two seconds, a tap anywhere to go on.
class UIComplete : public UIPage {
public:
    /// The key of the floating cloud the tripled coins fly through.
    static constexpr const char* COIN_CLOUD = "Coin";
    /// Coins that fly to the balance after the video.
    static constexpr int32_t FLYING_COINS = 15;

    /// Darkens the screen; as a button it is the tap-to-continue area.
    Engine::Ref<Engine::Button> blackFade;
    Engine::Ref<Engine::Image> backOutlineImage;
    Engine::Ref<Engine::Image> backInsideImage;
    /// The panel's content, shown only while the panel is fully drawn.
    Engine::Ref<Engine::SceneObject> backObject;
    /// The three star images, in order.
    std::vector<Engine::Ref<Engine::Image>> starsImagesList;
    Engine::Ref<Engine::Image> coinsImage;
    Engine::Ref<Engine::Text> coinsText;
    /// The balance counter the flying coins head for.
    Engine::Ref<Engine::RectTransform> globalCoinsBalanceRect;
    Engine::Ref<Engine::Button> replayButton;
    Engine::Ref<Engine::Button> getX3Button;
    Engine::Ref<Engine::Text> tapToContinueText;
    /// Sails the level's last path again at fast pace, then the page as it was.
    Engine::Ref<Engine::Button> watchAgainButton;
    /// The celebration effect.
    Engine::Ref<Engine::SceneObject> levelCompletePaticleObj;

    /// Stars of the level just won, 0 to 3; set before the page is shown.
    int32_t StarsAmount() const { return starsAmount; }
    void SetStarsAmount(int32_t value) { starsAmount = value; }
    /// True once one of the page's buttons was pressed since the page was last shown.
    bool ClosePagePressed() const { return closePagePressed; }

    /// Binds the page's buttons.
    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// The tap-to-continue area: on to the next level with the level's coins.
    void NoThanksButton();
    /// The level just won again, without reward.
    void ReplayButton();
    /// Triples the coins by a rewarded video.
    void MultiplyRewardButton();
    /// The coin label counts from "+0" up to "+" and the amount in duration seconds.
    void ShowRewardLabel(float rewardAmounts, bool immediately, float duration, SimpleCallback onComplted);

private:
    // Marks the page's one press; false when a button was pressed already.
    bool Press();
    void OnRewardWatched();
    void OnCoinsArrived();

    int32_t starsAmount = 0;
    bool closePagePressed = false;
};

} // namespace Velora
