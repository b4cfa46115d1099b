#pragma once

#include "engine/scene/Component.h"
#include "velora/ui/UIScaleAnimation.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Velora {

/// A stand-alone level label that pops in and out; the game's own level label is the persistent page's.
class UILevelNumberText : public Engine::Component {
public:
    /// The label's text; {0} stands for the level number.
    static constexpr const char* LEVEL_LABEL = "LEVEL {0}";

    /// The pop of the label.
    UIScaleAnimation uIScalableObject;

    /// The label in use, or null.
    static UILevelNumberText* Instance();
    /// Its text, or null.
    static Engine::Text* LevelNumberText();
    /// The label is shown.
    static bool IsDisplayed();

    /// Pops the label in, unless it is shown.
    static void Show(bool immediately);
    /// Pops the label out, if it is shown; it counts as hidden once the pop is over (at once when
    /// immediately).
    static void Hide(bool immediately);

protected:
    void OnCreated() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velora
