#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "tests/support/HeadlessWorld.h"

#include <string>

namespace TestSupport {

/// The headless world with builders for canvases and elements.
struct UIWorld : TestSupport::HeadlessWorld {
    /// A root screen-space canvas with a scaler (1080 x 1920 reference) and a raycaster.
    Engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0, float match = 0.0f) {
        Engine::SceneObject& object = GetScene().CreateObject(name);
        Engine::RectTransform::Of(object);
        auto& canvas = object.AddComponent<Engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        object.AddComponent<Engine::CanvasScaler>().SetMatchWidthOrHeight(match);
        object.AddComponent<Engine::GraphicRaycaster>();
        return canvas;
    }

    /// A sub-canvas with its own raycaster, stretched over its parent.
    Engine::Canvas& MakeSubCanvas(const std::string& name, Engine::Component& parent) {
        Engine::SceneObject& object = GetScene().CreateObject(name, &parent.GetTransform());
        Stretch(Engine::RectTransform::Of(object));
        auto& canvas = object.AddComponent<Engine::Canvas>();
        object.AddComponent<Engine::GraphicRaycaster>();
        return canvas;
    }

    /// An element with a rectangle under parent, anchored at its bottom left.
    Engine::RectTransform& MakeRect(const std::string& name, Engine::Component& parent, glm::vec2 position,
                                    glm::vec2 size) {
        Engine::SceneObject& object = GetScene().CreateObject(name, &parent.GetTransform());
        auto& rect = Engine::RectTransform::Of(object);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    /// An image covering the given area of its parent (bottom-left anchored).
    Engine::Image& MakeImage(const std::string& name, Engine::Component& parent, glm::vec2 position,
                             glm::vec2 size) {
        return MakeRect(name, parent, position, size).GetSceneObject().AddComponent<Engine::Image>();
    }

    static void Stretch(Engine::RectTransform& rect) {
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
    }

    void Tick() { runtime.Tick(1.0f / 60.0f); }
    /// Press and release at one point within one frame.
    void Tap(glm::vec2 point) {
        platform.PointerDown(point);
        platform.PointerUp(point);
        Tick();
    }
};

} // namespace TestSupport
