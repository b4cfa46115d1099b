#pragma once

#include "ProbePage.h"
#include "UIFixture.h"

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "velora/ui/UIController.h"

#include <string>

namespace TestSupport {

using GameHud = ProbePage<0>;
using MenuPage = ProbePage<1>;
using SlowPage = ProbePage<2>;
using SlowerPage = ProbePage<3>;
using AbsentPage = ProbePage<9>;

/// A main camera and a main canvas carrying the page manager, with the pages on its children.
class PageManagerFixture : public UIFixture {
protected:
    PageManagerFixture() {
        Engine::SceneObject& eye = Create("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<Engine::Camera>();
        root = &Create("Main Canvas");
        Engine::RectTransform::Of(*root);
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::CanvasScaler>();
        root->AddComponent<Engine::GraphicRaycaster>();
        controller = &root->AddComponent<Velora::UIController>();
    }

    /// A page on a new child of the main canvas, with its own sub-canvas and touch receiver.
    template <class T> T& AddPage(const std::string& name) {
        Engine::SceneObject& object = Create(name, root);
        Engine::RectTransform& rect = Engine::RectTransform::Of(object);
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        object.AddComponent<Engine::Canvas>();
        object.AddComponent<Engine::GraphicRaycaster>();
        return object.AddComponent<T>();
    }

    /// The usual set: the game HUD, a menu, a page closing after 0.3 s and one after 0.5 s, and a child
    /// that is no page. Initialised, with every page hidden.
    void BuildPages() {
        game = &AddPage<GameHud>("Game");
        menu = &AddPage<MenuPage>("Menu");
        Create("Decoration", root);
        slow = &AddPage<SlowPage>("Slow");
        slow->hideDelay = 0.3f;
        slower = &AddPage<SlowerPage>("Slower");
        slower->hideDelay = 0.5f;
        controller->Initialise<GameHud>();
        controller->InitialisePages();
    }

    static bool InputOf(Velora::UIPage& page) { return page.GraphicRaycaster()->Enabled(); }
    static bool CanvasOf(Velora::UIPage& page) { return page.Canvas()->Enabled(); }

    Engine::Camera* camera = nullptr;
    Engine::SceneObject* root = nullptr;
    Velora::UIController* controller = nullptr;
    GameHud* game = nullptr;
    MenuPage* menu = nullptr;
    SlowPage* slow = nullptr;
    SlowerPage* slower = nullptr;
};

} // namespace TestSupport
