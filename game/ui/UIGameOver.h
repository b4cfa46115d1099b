#pragma once

#include "engine/scene/Ref.h"
#include "velora/ui/UIPage.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Velora {

/// The level failed page, over the game page after a lost level: a line saying what ended the level, a
/// skip button by rewarded video, a no-thanks button and, after two seconds, a tap anywhere to retry.
class UIGameOver : public UIPage {
public:
    /// Darkens the screen and keeps touches from the page beneath; as a button, the tap-to-continue area.
    Engine::Ref<Engine::Button> blackFade;
    Engine::Ref<Engine::Image> backOutlineImage;
    Engine::Ref<Engine::Image> backInsideImage;
    /// The panel's content, shown only while the panel is fully drawn.
    Engine::Ref<Engine::SceneObject> backObject;
    Engine::Ref<Engine::Button> skipButton;
    Engine::Ref<Engine::Button> noThanksButton;
    Engine::Ref<Engine::Text> tapToContinueText;
    /// Sails the level's last path again at fast pace, then the page as it was.
    Engine::Ref<Engine::Button> watchAgainButton;
    /// Says what ended the level.
    Engine::Ref<Engine::Text> reasonText;
    /// The reason's line when a swimmer drowned.
    std::string swimmerDrownedLine;
    /// The reason's line when the boat hit an obstacle.
    std::string boatCrashedLine;

    /// True once one of the page's buttons was pressed since the page was last shown.
    bool ClosePagePressed() const { return closePagePressed; }

    /// Binds the page's buttons.
    void Initialise() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    /// The level again.
    void NoThanksButton();
    /// The next level by a rewarded video; the level again when no video was watched.
    void SkipLevelButton();

private:
    bool Press();

    bool closePagePressed = false;
};

} // namespace Velora
