/*
 * Builds the two pages that can follow a level, together with the coin cloud, under the page
 * manager. Each page gets a full-screen fade first, then the panel, then its buttons and labels
 * over it, so touches reach the buttons before the fade. The builders store pointers to these
 * parts in the page's fields and leave showing and animating them to the page. Positions are
 * mostly measured from the screen centre, so the panel's place and size decide where the buttons
 * may go.
 */
#include "content/scenes/OutcomePages.h"

#include "content/art/IconSprites.h"
#include "content/art/WindowColours.h"
#include "content/templates/ConfettiRain.h"
#include "content/templates/PressedTint.h"
#include "content/templates/WindowParts.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/UIComplete.h"
#include "game/ui/UIGameOver.h"
#include "velora/currencies/CurrenciesController.h"
#include "velora/currencies/CurrencyUIPanelSimple.h"
#include "velora/currencies/FloatingCloud.h"
#include "velora/currencies/FloatingCloudSettings.h"
#include "velora/ui/UIController.h"

#include <memory>
#include <string>
#include <vector>

namespace Velora::Tidewatch::Content {

namespace {
using namespace WindowParts;

const glm::vec2 CENTRE{0.5f, 0.5f};
// With its centre at y = 80 and a height of 1000, the panel reaches from y = -420 to 580. The
// buttons are children of the page and not of the panel, so they do not follow when this value
// changes.
const glm::vec2 PANEL_POSITION{0.0f, 80.0f};
const glm::vec2 PANEL_SIZE{860.0f, 1000.0f};
constexpr float OUTLINE_WIDTH = 16.0f;
constexpr float BUTTON_RADIUS = 40.0f;
constexpr float TITLE_FONT = 84.0f;
constexpr float BUTTON_FONT = 60.0f;
constexpr float STAR_SIZE = 190.0f;
constexpr float STAR_SPACING = 230.0f;
constexpr float FLYING_COIN_SIZE = 80.0f;

// Fully clear to begin with; the image still covers the screen and takes touches.
const Engine::Color FADE{0.0f, 0.0f, 0.0f, 0.0f};
const Engine::Color STAR_GOLD{1.0f, 0.80f, 0.18f, 1.0f};
const Engine::Color STAR_SOCKET{0.80f, 0.84f, 0.86f, 1.0f};

std::shared_ptr<const Engine::Sprite> Picture(const char* id) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = id;
    sprite->size = glm::ivec2(128, 128);
    sprite->proceduralId = id;
    return sprite;
}

// Makes a full-screen page object under the manager. The page component is added last, when the
// canvas and the raycaster it is drawn and touched through are already on the object.
template <class Page> Page& AddPage(UIController& manager, std::string name) {
    Engine::SceneObject& object = Child(manager.GetSceneObject(), std::move(name));
    Stretch(object);
    object.AddComponent<Engine::Canvas>();
    object.AddComponent<Engine::GraphicRaycaster>();
    return object.AddComponent<Page>();
}

// The whole screen, darkened by the page; as a button it is the tap-to-continue area. It keeps touches
// from the pages beneath even while it does not answer them.
Engine::Button& BlackFade(Engine::SceneObject& page) {
    // Has to be the page's first child: anything made before it would lie beneath it and lose its
    // touches.
    Engine::SceneObject& object = Child(page, "BlackFade");
    Stretch(object);
    object.AddComponent<Engine::Image>().SetColor(FADE);
    return object.AddComponent<Engine::Button>();
}

Engine::Image& FilledPanel(Engine::SceneObject& page, std::string name, const Engine::Color& color,
                           glm::vec2 size) {
    Engine::Image& image = Shape(page, std::move(name), "RoundedRect", color, CENTRE, PANEL_POSITION, size);
    // A horizontal fill lets the page draw just a part of the panel's width, so the panel can be
    // swept open from one side.
    image.SetType(Engine::Image::Type::Filled);
    image.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    return image;
}

// A rounded button with an icon on its left and a caption; the holder takes the touches.
Engine::Button& IconButton(Engine::SceneObject& parent, std::string name, const char* icon,
                           std::string caption, const Engine::Color& fill, const Engine::Color& ink,
                           glm::vec2 position, glm::vec2 size) {
    Engine::SceneObject& holder =
        RoundedPanel(parent, std::move(name), fill, BUTTON_RADIUS, CENTRE, position, size);
    // Icon and caption are laid out from the button's height. For 600 x 160 the icon is 96 wide
    // and centred at x = -300 + 96 = -204, so it ends at -156. The caption is centred at 56 with a
    // width of 408, so it runs from -148 to 260 and stays clear of the icon.
    const float iconSize = size.y * 0.6f;
    const bool captioned = !caption.empty();
    // An empty caption puts the icon in the middle and makes no label.
    const float iconX = captioned ? -size.x * 0.5f + size.y * 0.6f : 0.0f;
    Shape(holder, "Icon", icon, ink, CENTRE, {iconX, 0.0f}, glm::vec2(iconSize));
    if (captioned)
        Label(holder, "Caption", std::move(caption), BUTTON_FONT, ink, CENTRE, {size.y * 0.35f, 0.0f},
              {size.x - size.y * 1.2f, size.y});
    holder.AddComponent<PressedTint>();
    return holder.AddComponent<Engine::Button>();
}

// A square button with rounded corners showing an icon alone.
Engine::Button& RoundButton(Engine::SceneObject& parent, std::string name, const char* icon,
                            const Engine::Color& fill, const Engine::Color& ink, glm::vec2 position,
                            float size) {
    Engine::Image& back =
        Shape(parent, std::move(name), "RoundedRect", fill, CENTRE, position, glm::vec2(size));
    // The background takes the touches for the button added below. The icon is 0.6 of its size, so
    // 102 units on a button of 170.
    back.SetRaycastTarget(true);
    Shape(back.GetSceneObject(), "Icon", icon, ink, CENTRE, {0.0f, 0.0f}, glm::vec2(size * 0.6f));
    back.GetSceneObject().AddComponent<PressedTint>();
    return back.GetSceneObject().AddComponent<Engine::Button>();
}

Engine::Text& TapToContinue(Engine::SceneObject& page, std::string text) {
    // Anchored to the bottom of the page, unlike the panel and buttons, so on a taller screen it
    // keeps its distance from the lower edge.
    return Label(page, "TapToContinue", std::move(text), BUTTON_FONT, WindowColours::TEXT_ON_SEA,
                 {0.5f, 0.0f}, {0.0f, 300.0f}, {900.0f, 120.0f});
}

// The panel's outline and inside, and its content object over them.
struct Back {
    Engine::Image* outline;
    Engine::Image* inside;
    Engine::SceneObject* content;
};

Back BuildBack(Engine::SceneObject& page, std::string title) {
    Back back{};
    back.outline = &FilledPanel(page, "BackOutline", WindowColours::LINK, PANEL_SIZE);
    // Smaller by 16 units on each side (828 x 968), so the outline beneath shows as an even
    // border. It must be made after the outline to lie on it.
    back.inside =
        &FilledPanel(page, "BackInside", WindowColours::PANEL, PANEL_SIZE - glm::vec2(2.0f * OUTLINE_WIDTH));
    back.content = &Child(page, "Back");
    // The content has the panel's place and size but is not a child of the filled images, so title
    // and stars are not cut by the fill.
    Place(*back.content, CENTRE, PANEL_POSITION, PANEL_SIZE);
    Label(*back.content, "Title", std::move(title), TITLE_FONT, WindowColours::PANEL_TITLE, {0.5f, 1.0f},
          {0.0f, -110.0f}, {PANEL_SIZE.x - 80.0f, 120.0f});
    return back;
}

void BuildConfetti(Engine::SceneObject& page, UIComplete& complete) {
    Engine::SceneObject& confetti = Child(page, "Confetti");
    Stretch(confetti);
    BuildConfettiRain(confetti);
    // Switched on by each show of the page, which starts the rain again.
    confetti.SetActive(false);
    complete.levelCompletePaticleObj = &confetti;
}

void BuildBalance(Engine::SceneObject& page, UIComplete& complete) {
    Engine::SceneObject& holder = Child(page, "CoinsBalance");
    // The holder's centre is 190 units from the right edge and half its width is 150, which leaves
    // a margin of 40. Inside it the coin covers 10 to 100 from the left, and the amount takes the
    // remaining 200.
    Place(holder, {1.0f, 1.0f}, {-190.0f, -170.0f}, {300.0f, 110.0f});
    auto& balance = holder.AddComponent<CurrencyUIPanelSimple>();
    balance.SetCurrencyType(CurrencyType::Coins);
    balance.SetUpdateOnChange(true);
    // The drawn coin, not given to the panel: it would put the currency's own picture in its place.
    Shape(holder, "Icon", IconSprites::COIN, STAR_GOLD, {0.0f, 0.5f}, {55.0f, 0.0f}, {90.0f, 90.0f});
    balance.SetText(&Label(holder, "Amount", "0", 56.0f, WindowColours::TEXT_ON_SEA, CENTRE, {50.0f, 0.0f},
                           {200.0f, 110.0f}));
    complete.globalCoinsBalanceRect = &Engine::RectTransform::Of(holder);
    // No page initialises this panel: it takes the coins held once the currencies are up.
    CurrenciesController::InvokeOrSubcrtibe([panel = Engine::Ref<CurrencyUIPanelSimple>(balance)] {
        // The callback may run long after this function has returned, so it holds a Ref and skips
        // a panel that is gone.
        if (CurrencyUIPanelSimple* shown = panel.Get())
            shown->Initialise();
    });
}

void BuildComplete(UIController& manager) {
    auto& complete = AddPage<UIComplete>(manager, "UIComplete");
    Engine::SceneObject& page = complete.GetSceneObject();
    // Made before all else on the page so that the panel and buttons lie over it.
    Engine::Button& fade = BlackFade(page);
    const Engine::Ref<UIComplete> self(complete);
    fade.onClick.Add([self] {
        // A tap on the fade takes the same path as declining the offer; the page decides in
        // NoThanksButton whether to act on it.
        if (UIComplete* shown = self.Get())
            shown->NoThanksButton();
    });
    complete.blackFade = &fade;
    BuildConfetti(page, complete);

    const Back back = BuildBack(page, "LEVEL COMPLETE!");
    complete.backOutlineImage = back.outline;
    complete.backInsideImage = back.inside;
    complete.backObject = back.content;
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x = -230, 0 and 230, with the middle one 30 units higher. At 190 wide
        // they leave gaps of 40.
        const glm::vec2 at{STAR_SPACING * static_cast<float>(i - 1), -300.0f + (i == 1 ? 30.0f : 0.0f)};
        // The socket shares the star's place and is made first, so it shows wherever the gold star
        // above it is hidden. The page is given the gold stars alone, from left to right.
        Shape(*back.content, "StarSocket", IconSprites::STAR_EMPTY, STAR_SOCKET, {0.5f, 1.0f}, at,
              glm::vec2(STAR_SIZE));
        complete.starsImagesList.emplace_back(&Shape(*back.content, "Star", IconSprites::STAR, STAR_GOLD,
                                                     {0.5f, 1.0f}, at, glm::vec2(STAR_SIZE)));
    }

    Engine::Image& coin =
        Shape(page, "Coins", IconSprites::COIN, STAR_GOLD, CENTRE, {-90.0f, 90.0f}, {110.0f, 110.0f});
    complete.coinsImage = &coin;
    // The amount is a child of the coin, so moving, scaling or hiding the coin takes the number
    // along.
    complete.coinsText = &Label(coin.GetSceneObject(), "Amount", "0", 76.0f, WindowColours::PANEL_TITLE,
                                CENTRE, {170.0f, 0.0f}, {230.0f, 110.0f});

    complete.getX3Button =
        &IconButton(page, "GetX3Button", IconSprites::VIDEO, "GET x3", WindowColours::ACCEPT,
                    WindowColours::ACCEPT_TEXT, {0.0f, -90.0f}, {600.0f, 160.0f});
    // Replay and watch again are both 170 wide and 220 apart, which leaves 50 between them. Their
    // lower edge is at -290 - 85 = -375, inside the panel's bottom at -420.
    complete.replayButton = &RoundButton(page, "ReplayButton", IconSprites::REPLAY, WindowColours::LINK,
                                         WindowColours::ACCEPT_TEXT, {0.0f, -290.0f}, 170.0f);
    complete.watchAgainButton =
        &RoundButton(page, "WatchAgainButton", IconSprites::WATCH_AGAIN, WindowColours::LINK,
                     WindowColours::ACCEPT_TEXT, {220.0f, -290.0f}, 170.0f);
    complete.tapToContinueText = &TapToContinue(page, "TAP TO CONTINUE");
    BuildBalance(page, complete);
}

void BuildGameOver(UIController& manager) {
    auto& gameOver = AddPage<UIGameOver>(manager, "UIGameOver");
    Engine::SceneObject& page = gameOver.GetSceneObject();
    Engine::Button& fade = BlackFade(page);
    const Engine::Ref<UIGameOver> self(gameOver);
    // Tapping the screen once the label is up retries, as no thanks does.
    fade.onClick.Add([self] {
        if (UIGameOver* shown = self.Get())
            shown->NoThanksButton();
    });
    gameOver.blackFade = &fade;

    const Back back = BuildBack(page, "LEVEL FAILED");
    gameOver.backOutlineImage = back.outline;
    gameOver.backInsideImage = back.inside;
    gameOver.backObject = back.content;
    // Starts empty; the two lines below give the page its wording for each way of failing.
    gameOver.reasonText = &Label(*back.content, "Reason", "", 58.0f, WindowColours::PANEL_TEXT, {0.5f, 1.0f},
                                 {0.0f, -300.0f}, {PANEL_SIZE.x - 100.0f, 200.0f});
    gameOver.swimmerDrownedLine = "A swimmer drowned";
    gameOver.boatCrashedLine = "Your boat hit an obstacle";

    gameOver.skipButton =
        &IconButton(page, "SkipButton", IconSprites::VIDEO, "SKIP LEVEL", WindowColours::ACCEPT,
                    WindowColours::ACCEPT_TEXT, {0.0f, 30.0f}, {600.0f, 160.0f});
    gameOver.noThanksButton =
        &IconButton(page, "NoThanksButton", IconSprites::REPLAY, "NO THANKS", WindowColours::LINK_FILL,
                    WindowColours::LINK, {0.0f, -200.0f}, {520.0f, 140.0f});
    // Smaller than on the complete page because little room is left: no thanks ends at -270 and
    // the panel at -420, so a button of 120 at y = -345 has 15 units free above and below.
    gameOver.watchAgainButton =
        &RoundButton(page, "WatchAgainButton", IconSprites::WATCH_AGAIN, WindowColours::LINK_FILL,
                     WindowColours::LINK, {0.0f, -345.0f}, 120.0f);
    gameOver.tapToContinueText = &TapToContinue(page, "TAP TO RETRY");
}
} // namespace

// Adds both pages on each call, so it should run once per manager. The coin cloud is made only
// when the manager has none, which leaves an existing cloud and its settings in place.
void BuildOutcomePages(UIController& manager) {
    BuildComplete(manager);
    BuildGameOver(manager);
    if (!manager.currencyCloud) {
        // The cloud is registered under the name the complete page itself defines, so both sides
        // use the same key.
        const FloatingCloudSettings coin(UIComplete::COIN_CLOUD, Picture(IconSprites::COIN),
                                         glm::vec2(FLYING_COIN_SIZE), STAR_GOLD);
        manager.currencyCloud =
            std::make_shared<FloatingCloud>(std::vector<FloatingCloud::Data>{FloatingCloud::Data(coin)});
    }
}

} // namespace Velora::Tidewatch::Content
