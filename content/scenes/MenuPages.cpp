/*
 * Fills page objects handed in by the caller with the children they show, and stores references to
 * those children in the page's fields so that the page can drive them later. Each builder starts
 * from the page's own object, adds a safe area and hangs labels and buttons in it through the
 * helpers below. Siblings made later lie over earlier ones, so the order of creation is also the
 * order of drawing. A builder adds its children anew on each call, so it should run once per page.
 */
#include "content/scenes/MenuPages.h"

#include "content/art/IconSprites.h"
#include "content/art/WindowColours.h"
#include "content/templates/SettingsPanelTemplate.h"
#include "content/templates/WindowParts.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/TutorialHandStroke.h"
#include "game/ui/UIGame.h"
#include "game/ui/UILevelMap.h"
#include "game/ui/UILevelMapNode.h"
#include "game/ui/UIPersistent.h"
#include "game/ui/mainmenu/UIFastForwardButton.h"
#include "game/ui/mainmenu/UIHintButton.h"
#include "game/ui/mainmenu/UILevelMapButton.h"
#include "game/ui/mainmenu/UIMainMenu.h"
#include "game/ui/mainmenu/UISkipLevelButton.h"
#include "game/ui/mainmenu/UISoundButton.h"
#include "game/ui/mainmenu/UIStoreButton.h"
#include "game/ui/mainmenu/UIUndoButton.h"
#include "game/ui/mainmenu/UIVibrationButton.h"
#include "velora/currencies/CurrencyUIPanelSimple.h"
#include "velora/ui/NotchSaveArea.h"
#include "velora/ui/PressedScale.h"
#include "velora/ui/UIController.h"

#include <functional>
#include <memory>
#include <string>

namespace Velora::Tidewatch::Content::MenuPages {

namespace {
using namespace WindowParts;

// Canvas units of the 1080 x 1920 reference. Round buttons of 150 units are well over 48 dp on a phone.
constexpr float BUTTON_SIZE = 150.0f;
constexpr float ICON_SIZE = 96.0f;
constexpr float EDGE_MARGIN = 40.0f;
// Distance from the top of the safe area down to the centre of the top row. The level map takes
// twice this value as the height of its title row, so a change here moves the viewport and the
// title band together.
constexpr float TOP_ROW = 120.0f;
constexpr float SIDE_BUTTON_GAP = 40.0f;
// Far enough beside the screen that a sliding side button is wholly off it.
constexpr float OFF_SCREEN_X = BUTTON_SIZE + 2.0f * EDGE_MARGIN;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float BADGE_SIZE = 64.0f;
constexpr float HAND_SIZE = 170.0f;

const Engine::Color BUTTON_FILL{0.04f, 0.18f, 0.27f, 0.9f};
const Engine::Color ICON_COLOUR{1.0f, 1.0f, 1.0f, 1.0f};
const Engine::Color COIN_GOLD{1.0f, 0.80f, 0.20f, 1.0f};
const Engine::Color COUNTER_FILL{0.02f, 0.12f, 0.18f, 0.55f};

// The level map: a deep sea with a dotted route, open stops in teal, locked ones slate.
constexpr float STOP_SIZE = 170.0f;
constexpr float STAR_SIZE = 64.0f;
// The number of stop objects built for the route. BuildLevelMap makes slots 0 to 11 and stores
// them in the page in that order.
constexpr int MAP_NODES = 12;
const Engine::Color MAP_SEA{0.03f, 0.20f, 0.29f, 1.0f};
const Engine::Color ROUTE_DOT{1.0f, 1.0f, 1.0f, 0.35f};
const Engine::Color STOP_OPEN{0.09f, 0.55f, 0.62f, 1.0f};
const Engine::Color STOP_LOCKED{0.30f, 0.36f, 0.42f, 1.0f};
const Engine::Color STAR_EMPTY{1.0f, 1.0f, 1.0f, 0.25f};
const Engine::Color CURRENT_RING{0.98f, 0.50f, 0.16f, 1.0f};

// Describes a picture by its id alone: the id becomes both the name and the procedural id, and no
// pixels are loaded here. Each call makes a new sprite, so two users of the same id hold separate
// objects.
std::shared_ptr<const Engine::Sprite> Picture(const char* id) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = id;
    sprite->size = glm::ivec2(128, 128);
    sprite->proceduralId = id;
    return sprite;
}

// A round button of the menu or HUD in a slot at its place on screen: the slot stays, the button slides
// within it (its x = 0 is on screen) and shrinks under the finger. The control wakes only once configure has
// set it up, so that a toggle shows the stored state with its own pictures from the start.
template <class B>
B& RoundButton(Engine::SceneObject& parent, std::string name, const char* icon, glm::vec2 anchor,
               glm::vec2 position, float offScreenX,
               const std::function<void(B&, Engine::Image&)>& configure = {}) {
    Engine::SceneObject& slot = Child(parent, name + " Slot");
    Place(slot, anchor, position, {BUTTON_SIZE, BUTTON_SIZE});
    // The name is moved away here, so the slot's name has to be built from it first.
    Engine::SceneObject& object = Child(slot, std::move(name));
    object.SetActive(false);
    Engine::RectTransform& rect = Place(object, {0.5f, 0.5f}, {0.0f, 0.0f}, {BUTTON_SIZE, BUTTON_SIZE});
    auto& disc = object.AddComponent<Engine::Image>();
    disc.SetSprite(Picture("Disc"));
    disc.SetColor(BUTTON_FILL);
    auto& button = object.AddComponent<Engine::Button>();
    object.AddComponent<PressedScale>();
    Engine::Image& iconImage =
        Shape(object, "Icon", icon, ICON_COLOUR, {0.5f, 0.5f}, {0.0f, 0.0f}, {ICON_SIZE, ICON_SIZE});
    auto& control = object.AddComponent<B>();
    // These fields are filled while the object is still inactive, so the control finds them set
    // when it wakes. The rect is the button's own and not the slot's, because the slide is
    // measured from the slot's place.
    control.buttonRef = button;
    control.rect = rect;
    control.showHideDuration = SLIDE_SECONDS;
    // The sign picks the side: 230 for a button at the right edge, -230 for one at the left. A
    // right-hand button rests with its centre 40 + 75 = 115 units inside the edge, so a shift of
    // 230 puts the centre 115 units outside and leaves the disc 40 units clear of it.
    control.rectXPosBehindOfTheScreen = offScreenX;
    if (configure)
        configure(control, iconImage);
    object.SetActive(true);
    return control;
}

// Builds a toggle at the right edge on top of RoundButton. The icon starts with the "on" picture,
// and the callback gives the control that icon and both state pictures. RoundButton runs the
// callback before it returns, so the captured pointers are needed only during this call.
template <class Toggle>
Toggle& ToggleButton(Engine::SceneObject& parent, std::string name, const char* on, const char* off,
                     glm::vec2 position) {
    return RoundButton<Toggle>(parent, std::move(name), on, {1.0f, 0.5f}, position, OFF_SCREEN_X,
                               [on, off](Toggle& toggle, Engine::Image& icon) {
                                   toggle.stateImage = icon;
                                   toggle.enabledStateSprite = Picture(on);
                                   toggle.disabledStateSprite = Picture(off);
                               });
}

// The badge on a button's corner that says its use costs a video.
Engine::SceneObject& VideoBadge(Engine::SceneObject& button) {
    // The badge's centre lies 12 units in from the button's top right corner on both axes. With a
    // radius of 32 it therefore sticks out 20 units past the corner.
    Engine::Image& badge = Shape(button, "VideoBadge", "Disc", WindowColours::ACCEPT, {1.0f, 1.0f},
                                 {-12.0f, -12.0f}, {BADGE_SIZE, BADGE_SIZE});
    Shape(badge.GetSceneObject(), "Icon", IconSprites::VIDEO, ICON_COLOUR, {0.5f, 0.5f}, {0.0f, 0.0f},
          {BADGE_SIZE * 0.65f, BADGE_SIZE * 0.65f});
    // Returned for callers that need to reach the badge later: BuildGame stores the hint's badge
    // in the page and has no use for the skip's.
    return badge.GetSceneObject();
}

// A stop of the route, with the dots leading on to the next stop (the map places them).
UILevelMapNode& MapNode(Engine::SceneObject& content, int slot) {
    Engine::SceneObject& object = Child(content, "Stop " + std::to_string(slot));
    auto& node = object.AddComponent<UILevelMapNode>();
    // The position stays at zero, measured from the top centre of the route, until the map sets
    // it.
    node.rect = Place(object, {0.5f, 1.0f}, {0.0f, 0.0f}, {STOP_SIZE, STOP_SIZE});
    // The dots are made first, then the ring, then the disc, so the disc covers the middle of the
    // ring and any dot that reaches under it. Making the disc earlier would put the ring on top of
    // the number.
    for (Engine::Ref<Engine::RectTransform>& dot : node.routeDots) {
        Engine::Image& image =
            Shape(object, "RouteDot", "Disc", ROUTE_DOT, {0.5f, 0.5f}, {0.0f, 0.0f}, {26.0f, 26.0f});
        image.SetRaycastTarget(false);
        dot = Engine::RectTransform::Of(image.GetSceneObject());
    }
    // The ring is a full disc of 170 + 36 = 206 units, so an 18 unit rim shows around the stop.
    node.highlight = Shape(object, "CurrentRing", "Disc", CURRENT_RING, {0.5f, 0.5f}, {0.0f, 0.0f},
                           glm::vec2(STOP_SIZE + 36.0f));
    node.highlight->SetRaycastTarget(false);
    node.disc = Shape(object, "Disc", "Disc", STOP_OPEN, {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(STOP_SIZE));
    // The disc takes the touches for the button added to it below. The ring, dots, lock and stars
    // are switched off as targets so that they do not widen the area that answers a tap.
    node.disc->SetRaycastTarget(true);
    node.button = node.disc->GetSceneObject().AddComponent<Engine::Button>();
    node.disc->GetSceneObject().AddComponent<PressedScale>();
    node.number = Label(node.disc->GetSceneObject(), "Number", "1", 64.0f, WindowColours::TEXT_ON_SEA,
                        {0.5f, 0.5f}, {0.0f, 10.0f}, {STOP_SIZE, 90.0f});
    // The lock sits on the same middle of the disc as the number and is its child, so both shrink
    // with the disc when it is pressed.
    node.lock = Shape(node.disc->GetSceneObject(), "Lock", IconSprites::LOCK, ICON_COLOUR, {0.5f, 0.5f},
                      {0.0f, 0.0f}, {ICON_SIZE, ICON_SIZE});
    node.lock->SetRaycastTarget(false);
    for (int s = 0; s < UILevelMapNode::STARS; ++s) {
        // Subtracting 1 centres a row of three on the disc: the stars stand at x = -64, 0 and 64.
        // The middle one is 10 units lower (4 against 14), which bends the row along the disc's
        // lower edge.
        Engine::Image& star =
            Shape(node.disc->GetSceneObject(), "Star", IconSprites::STAR, COIN_GOLD, {0.5f, 0.0f},
                  {(static_cast<float>(s) - 1.0f) * STAR_SIZE, s == 1 ? 4.0f : 14.0f}, glm::vec2(STAR_SIZE));
        star.SetRaycastTarget(false);
        node.stars[static_cast<size_t>(s)] = star;
    }
    // The node gets its own copy of the palette, so it can recolour the disc and stars without
    // knowing the constants of this file.
    node.openColor = STOP_OPEN;
    node.lockedColor = STOP_LOCKED;
    node.starColor = COIN_GOLD;
    node.emptyStarColor = STAR_EMPTY;
    return node;
}
} // namespace

void BuildPersistent(UIPersistent& page) {
    Engine::SceneObject& safeArea = Child(page.GetSceneObject(), "SafeArea");
    // The page keeps this rect itself, as the main menu does, whereas BuildGame and BuildLevelMap
    // register theirs with NotchSaveArea directly.
    page.safeArea = Stretch(safeArea);
    page.levelText = Label(safeArea, "LevelText", "LEVEL 1", 64.0f, WindowColours::TEXT_ON_SEA, {0.5f, 1.0f},
                           {0.0f, -TOP_ROW}, {600.0f, 100.0f});

    // The counter: a dark pill with the coin on its left and the balance beside it.
    Engine::SceneObject& coins = Child(safeArea, "CoinsPanel");
    // The pill's centre is 40 + 140 = 180 units from the right edge. Half its width of 280 is 140,
    // so its right side keeps the 40 unit margin; a change of width needs the 140 changed too.
    Place(coins, {1.0f, 1.0f}, {-EDGE_MARGIN - 140.0f, -TOP_ROW}, {280.0f, 110.0f});
    auto& pill = coins.AddComponent<Engine::Image>();
    pill.SetSprite(Picture("Pill"));
    pill.SetColor(COUNTER_FILL);
    pill.SetRaycastTarget(false);
    Shape(coins, "Coin", IconSprites::COIN, COIN_GOLD, {0.0f, 0.5f}, {60.0f, 0.0f}, {80.0f, 80.0f});
    auto& panel = coins.AddComponent<CurrencyUIPanelSimple>();
    panel.SetCurrencyType(CurrencyType::Coins);
    panel.SetUpdateOnChange(true);
    // The text is centred 40 units right of the pill's middle to leave room for the coin. The "0"
    // stands there until the panel writes a balance.
    panel.SetText(&Label(coins, "Amount", "0", 56.0f, WindowColours::TEXT_ON_SEA, {0.5f, 0.5f}, {40.0f, 0.0f},
                         {180.0f, 100.0f}));
    page.coinsPanel = panel;
}

void BuildMainMenu(UIMainMenu& page) {
    Engine::SceneObject& root = page.GetSceneObject();
    // The whole screen takes the tap that starts play.
    auto& tapArea = root.AddComponent<Engine::Image>();
    // A clear colour: the image shows nothing and is there to be hit by touches. It sits on the
    // root, so the buttons in the safe area lie over it and get their own taps first.
    tapArea.SetColor(Engine::Color(0.0f));

    Engine::SceneObject& safeArea = Child(root, "SafeArea");
    page.safeArea = Stretch(safeArea);
    Engine::Text& tapLabel = Label(safeArea, "TapToPlay", "TAP TO PLAY", 84.0f, WindowColours::TEXT_ON_SEA,
                                   {0.5f, 0.15f}, {0.0f, 0.0f}, {800.0f, 140.0f});
    // The page is given the label's rect, not its text, so it can move or scale the label as a
    // whole.
    page.tapToPlayRect = Engine::RectTransform::Of(tapLabel.GetSceneObject());

    // The side buttons stand one above another at the right edge and slide out to the right.
    const float x = -EDGE_MARGIN - BUTTON_SIZE * 0.5f;
    // One button and one gap make 190 units, so the column stands at y = 380, 190, 0 and -190
    // around the middle of the right edge.
    const float step = BUTTON_SIZE + SIDE_BUTTON_GAP;
    page.levelMapButton = RoundButton<UILevelMapButton>(safeArea, "LevelMapButton", IconSprites::MAP,
                                                        {1.0f, 0.5f}, {x, 2.0f * step}, OFF_SCREEN_X);
    page.storeButton = RoundButton<UIStoreButton>(safeArea, "StoreButton", IconSprites::STORE, {1.0f, 0.5f},
                                                  {x, step}, OFF_SCREEN_X);
    page.soundButton = ToggleButton<UISoundButton>(safeArea, "SoundButton", IconSprites::SOUND_ON,
                                                   IconSprites::SOUND_OFF, {x, 0.0f});
    page.vibrationButton = ToggleButton<UIVibrationButton>(
        safeArea, "VibrationButton", IconSprites::VIBRATION_ON, IconSprites::VIBRATION_OFF, {x, -step});

    // Made last so that the settings panel lies over the side buttons. It hangs in the safe area
    // and so keeps clear of the notch with them.
    safeArea.GetScene().Instantiate(SettingsPanelTemplate(), &safeArea.GetTransform());
}

void BuildGame(UIGame& page) {
    Engine::SceneObject& root = page.GetSceneObject();
    Engine::SceneObject& safeArea = Child(root, "SafeArea");
    NotchSaveArea::RegisterRectTransform(Stretch(safeArea));
    // Also used negated for the right-hand buttons: undo rests at x = 115 from the left edge and
    // skip at -115 from the right one.
    const float x = EDGE_MARGIN + BUTTON_SIZE * 0.5f;

    auto& undo = RoundButton<UIUndoButton>(safeArea, "UndoButton", IconSprites::UNDO, {0.0f, 1.0f},
                                           {x, -TOP_ROW}, -OFF_SCREEN_X);
    page.undoButton = undo;
    // The group sits on the button object itself, so it covers the disc and the icon together. It
    // is added after RoundButton has returned, when the control is already awake.
    page.undoButtonGroup = undo.GetSceneObject().AddComponent<Engine::CanvasGroup>();

    // Under the undo button, off screen until the boat sails.
    auto& fastForward =
        RoundButton<UIFastForwardButton>(safeArea, "FastForwardButton", IconSprites::FAST_FORWARD,
                                         {0.0f, 1.0f}, {x, -TOP_ROW - BUTTON_SIZE - SIDE_BUTTON_GAP},
                                         -OFF_SCREEN_X, [](UIFastForwardButton& toggle, Engine::Image& icon) {
                                             // ToggleButton is tied to the right edge, so this
                                             // left-hand toggle brings its own callback. Its icon
                                             // starts with the "off" picture, the same one as the
                                             // disabled state.
                                             toggle.stateImage = icon;
                                             toggle.enabledStateSprite =
                                                 Picture(IconSprites::FAST_FORWARD_ON);
                                             toggle.disabledStateSprite = Picture(IconSprites::FAST_FORWARD);
                                         });
    // Hiding has to follow RoundButton, which sets the slide distance and wakes the control. The
    // button's slot is at y = -120 - 150 - 40 = -310, just below undo.
    fastForward.Hide(true);
    page.fastForwardButton = fastForward;

    auto& skip = RoundButton<UISkipLevelButton>(safeArea, "SkipButton", IconSprites::SKIP, {1.0f, 1.0f},
                                                {-x, -TOP_ROW}, OFF_SCREEN_X);
    page.skipButton = skip;
    page.skipButtonGroup = skip.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    // The skip costs a video: a small badge on its corner says so.
    VideoBadge(skip.GetSceneObject());

    // The hint stands below the skip; its first use on a level costs a video as well.
    auto& hint = RoundButton<UIHintButton>(safeArea, "HintButton", IconSprites::HINT, {1.0f, 1.0f},
                                           {-x, -TOP_ROW - BUTTON_SIZE - SIDE_BUTTON_GAP}, OFF_SCREEN_X);
    page.hintButton = hint;
    page.hintButtonGroup = hint.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    // Kept by the page, unlike the skip's badge, because the hint costs a video only on its first
    // use and the badge has to change with that.
    page.hintVideoBadge = VideoBadge(hint.GetSceneObject());

    // The hand's fingertip, near its top left, is the point that traces the stroke.
    Engine::SceneObject& hand = Child(root, "TutorialHand");
    // The hand hangs from the root and is anchored to its bottom left corner, so its position is
    // measured from the corner of the screen and is not shifted by the safe area.
    Engine::RectTransform& handRect = Place(hand, {0.0f, 0.0f}, {0.0f, 0.0f}, {HAND_SIZE, HAND_SIZE});
    // A position given to the hand places this pivot. On a hand of 170 units it lies 51 units from
    // the left and 17 below the top.
    handRect.SetPivot({0.3f, 0.9f});
    auto& handImage = hand.AddComponent<Engine::Image>();
    handImage.SetSprite(Picture(IconSprites::HAND));
    handImage.SetColor(ICON_COLOUR);
    // The hand lies over the play area, so it must let touches through to what it points at.
    handImage.SetRaycastTarget(false);
    hand.AddComponent<TutorialHandStroke>();
    page.tutorialHand = hand;
}

void BuildLevelMap(UILevelMap& page) {
    Engine::SceneObject& root = page.GetSceneObject();
    auto& sea = root.AddComponent<Engine::Image>();
    // The sea is on the root and not in the safe area, so it also fills the strip behind the
    // notch.
    sea.SetColor(MAP_SEA);
    Engine::SceneObject& safeArea = Child(root, "SafeArea");
    NotchSaveArea::RegisterRectTransform(Stretch(safeArea));

    // The route scrolls under the title row, over the whole width.
    Engine::SceneObject& viewport = Child(safeArea, "Viewport");
    Engine::RectTransform& viewRect = Stretch(viewport);
    // The height shrinks by 240 and the centre moves down by 120, so the bottom edge stays put and
    // the top drops by 240. In a safe area 1920 high the view is 1680 high and starts right under
    // the title row.
    viewRect.SetSizeDelta({0.0f, -2.0f * TOP_ROW});
    viewRect.SetAnchoredPosition({0.0f, -TOP_ROW});
    Engine::SceneObject& content = Child(viewport, "Route");
    Engine::RectTransform& contentRect = Engine::RectTransform::Of(content);
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // Anchors and pivot at the top make the route start at the top of the view, and any height
    // given to it later grows downwards. It has the full width and no height yet.
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    auto& scroll = viewport.AddComponent<Engine::ScrollRect>();
    scroll.content = contentRect;
    scroll.viewport = viewRect;
    scroll.inertia = true;
    page.scroll = scroll;
    page.content = contentRect;
    for (int slot = 0; slot < MAP_NODES; ++slot)
        page.nodes.emplace_back(MapNode(content, slot));

    // The title band covers the route scrolled above the view.
    Engine::SceneObject& band = Child(safeArea, "TitleBand");
    Engine::RectTransform& bandRect = Engine::RectTransform::Of(band);
    bandRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bandRect.SetPivot({0.5f, 1.0f});
    // The band is 480 high and its top stands 240 above the safe area, so it ends 240 below the
    // safe area's top, exactly where the view begins. The viewport gets no mask here, so the band
    // has to be made after it to hide the stops, and before the title and close button, which lie
    // on it.
    bandRect.SetAnchoredPosition({0.0f, 2.0f * TOP_ROW});
    bandRect.SetSizeDelta({0.0f, 4.0f * TOP_ROW});
    auto& bandImage = band.AddComponent<Engine::Image>();
    bandImage.SetColor(MAP_SEA);
    Label(safeArea, "Title", "LEVELS", 84.0f, WindowColours::TEXT_ON_SEA, {0.5f, 1.0f}, {0.0f, -TOP_ROW},
          {500.0f, 120.0f});
    Engine::Image& close = Shape(safeArea, "CloseButton", "Disc", BUTTON_FILL, {0.0f, 1.0f},
                                 {EDGE_MARGIN + BUTTON_SIZE * 0.5f, -TOP_ROW}, {BUTTON_SIZE, BUTTON_SIZE});
    // This button does not slide and so is put together from parts instead of through RoundButton.
    // Its disc must take touches for the click to arrive.
    close.SetRaycastTarget(true);
    Shape(close.GetSceneObject(), "Icon", IconSprites::CLOSE, ICON_COLOUR, {0.5f, 0.5f}, {0.0f, 0.0f},
          {ICON_SIZE, ICON_SIZE});
    close.GetSceneObject().AddComponent<PressedScale>();
    // The click handler keeps a Ref and looks the page up at each click, so a click does nothing
    // when the Ref gives null.
    const Engine::Ref<UILevelMap> self(page);
    close.GetSceneObject().AddComponent<Engine::Button>().onClick.Add([self] {
        if (UILevelMap* map = self.Get())
            map->CloseButton();
    });
}

} // namespace Velora::Tidewatch::Content::MenuPages
