/*
 * Builds in code what a start-up run needs: two canvas templates and the settings that list the
 * init modules. A template pairs a name with a builder, which receives a ready root object, adds
 * components and children to it, and ends by storing their addresses in the controlling component
 * on the root. DefaultInitSettings gives each template to the module that owns it and splits the
 * modules into core ones and the rest. Calling these functions creates no scene object; that
 * happens when a builder is run.
 */
#include "tests/velora/init/StartUpTemplates.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "velora/audio/AudioControllerInitModule.h"
#include "velora/loading/GameLoadingInitModule.h"
#include "velora/loading/LoadingGraphics.h"
#include "velora/message/FloatingMessage.h"
#include "velora/message/FloatingMessageInitModule.h"
#include "velora/prefs/PrefsInitModule.h"
#include "velora/tween/TweenInitModule.h"

#include <vector>

namespace StartUpTesting {

namespace {
// The object is created in the parent's own scene. The result of Of is dropped because the call is
// made for its effect on the new object, before a UI component is added to it.
Engine::SceneObject& Child(Engine::SceneObject& parent, const char* name) {
    Engine::SceneObject& child = parent.GetScene().CreateObject(name, &parent.GetTransform());
    Engine::RectTransform::Of(child);
    return child;
}

// With the anchors on opposite corners, the size delta is the difference from the parent's size,
// so zero means an exact fit: under a 1080 by 1920 parent the rectangle is 1080 by 1920.
void Stretch(Engine::RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}
} // namespace

Engine::Template LoadingScreenTemplate() {
    return {"Loading Screen", [](Engine::SceneObject& root) {
                Engine::RectTransform::Of(root);
                root.AddComponent<Engine::Canvas>();
                auto& scaler = root.AddComponent<Engine::CanvasScaler>();
                auto& graphics = root.AddComponent<Velora::LoadingGraphics>();

                Engine::SceneObject& background = Child(root, "Background");
                Stretch(Engine::RectTransform::Of(background));
                auto& image = background.AddComponent<Engine::Image>();
                image.SetColor(Engine::Color(0.1f, 0.3f, 0.5f, 1.0f));

                Engine::SceneObject& message = Child(root, "Loading Text");
                Engine::RectTransform::Of(message).SetSizeDelta({600.0f, 80.0f});
                auto& text = message.AddComponent<Engine::Text>();
                // The text is taken out of hit testing, while the background image keeps its
                // default setting.
                text.SetRaycastTarget(false);

                // The camera is created directly rather than through Child, since it needs no UI
                // rectangle.
                Engine::SceneObject& camera =
                    root.GetScene().CreateObject("Loading Camera", &root.GetTransform());
                // The wiring comes last because it needs the addresses of components that the
                // steps above create.
                graphics.loadingText = &text;
                graphics.backgroundImage = &image;
                graphics.canvasScaler = &scaler;
                graphics.loadingCamera = &camera.AddComponent<Engine::Camera>();
            }};
}

Engine::Template MessageWindowTemplate() {
    return {"Floating Message Canvas", [](Engine::SceneObject& root) {
                Engine::RectTransform::Of(root);
                auto& canvas = root.AddComponent<Engine::Canvas>();
                // The high order draws this canvas over those left at the default order.
                canvas.SetSortingOrder(20000);
                root.AddComponent<Engine::CanvasScaler>();
                root.AddComponent<Engine::GraphicRaycaster>();
                auto& message = root.AddComponent<Velora::FloatingMessage>();

                Engine::SceneObject& window = Child(root, "Window");
                Stretch(Engine::RectTransform::Of(window));
                auto& group = window.AddComponent<Engine::CanvasGroup>();

                Engine::SceneObject& panel = Child(window, "Panel");
                auto& image = panel.AddComponent<Engine::Image>();

                Engine::SceneObject& label = Child(window, "Text");
                auto& labelRect = Engine::RectTransform::Of(label);
                // Both anchors are one point, so the label does not stretch with the window and
                // its size is exactly 700 by 120. The position is an offset from that point: in a
                // 1080 by 1920 window the point is (540, 480) and the offset leads to (550, 520).
                labelRect.SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
                labelRect.SetAnchoredPosition({10.0f, 40.0f});
                labelRect.SetSizeDelta({700.0f, 120.0f});
                auto& text = label.AddComponent<Engine::Text>();
                text.SetFontSize(40.0f);

                message.windowRectTransform = &Engine::RectTransform::Of(window);
                message.windowCanvasGroup = &group;
                message.floatingText = &text;
                message.panelImage = &image;
                message.panelPadding = {60.0f, 30.0f};
                // Only the window and its children are hidden. The root stays active, and with it
                // the FloatingMessage that holds the pointers set above.
                window.SetActive(false);
            }};
}

std::shared_ptr<Velora::ProjectInitSettings>
DefaultInitSettings(std::shared_ptr<Velora::InitModule> adsModule) {
    auto audioSettings = std::make_shared<Velora::AudioSettings>();
    // The clip's samples are 2000 copies of 0.1, so there is game music without loading a sound
    // file.
    audioSettings->music.gameMusic =
        std::make_shared<Engine::AudioClip>("music", std::vector<float>(2000, 0.1f), 1, 1000);
    auto message = std::make_shared<Velora::FloatingMessageInitModule>();
    message->canvas = MessageWindowTemplate();
    auto loading = std::make_shared<Velora::GameLoadingInitModule>();
    loading->loadingCanvasObject = LoadingScreenTemplate();

    // The tween module has to stay first: the loading graphics tests take the front core module
    // when they need settings with just the tween engine.
    Velora::ProjectInitSettings::ModuleList core{
        std::make_shared<Velora::TweenInitModule>(),
        std::make_shared<Velora::PrefsInitModule>(std::make_shared<Velora::PrefsSettings>(true, 1.0f)),
        std::make_shared<Velora::AudioControllerInitModule>(audioSettings)};
    // A null module is left out instead of being listed, which gives three core modules without
    // ads and four with them, the ads module being last.
    if (adsModule)
        core.push_back(std::move(adsModule));
    // Each call makes new modules, so a test can change a setting on one of them, such as the
    // manual control mode, without touching another run.
    return std::make_shared<Velora::ProjectInitSettings>(
        std::move(core), Velora::ProjectInitSettings::ModuleList{message, loading});
}

} // namespace StartUpTesting
