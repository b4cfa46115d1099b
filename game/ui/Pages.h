#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Velora::Tidewatch {

/// The game's one door to its pages, found by type among the objects of the active scene: showing a
/// page marks it displayed, hiding it marks it closed.
class Pages {
public:
    /// The page of type T, or null when the scene has none.
    template <class T> static T* GetPage() {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        if (runtime == nullptr)
            return nullptr;
        for (Engine::SceneObject* root : runtime->Scenes().ActiveScene().RootObjects())
            if (T* page = root->GetComponentInChildren<T>(true))
                return page;
        return nullptr;
    }
    /// True while the page of type T is displayed.
    template <class T> static bool IsPageDisplayed() {
        const T* page = GetPage<T>();
        return page != nullptr && page->IsPageDisplayed();
    }
    /// Shows the page of type T.
    template <class T> static void ShowPage() {
        if (T* page = GetPage<T>())
            page->SetIsPageDisplayed(true);
    }
    /// Hides the page of type T.
    template <class T> static void HidePage() {
        if (T* page = GetPage<T>())
            page->SetIsPageDisplayed(false);
    }
};

} // namespace Velora::Tidewatch
