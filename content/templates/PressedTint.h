#pragma once

#include "engine/math/MathUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <vector>

namespace Engine {
class Graphic;
} // namespace Engine

namespace Velora::Tidewatch::Content {

/// A button's pressed state: its graphics (its own and its children's) darken while the finger is down
/// on it and come back on release, so a touch shows before the click lands.
class PressedTint : public Engine::Component,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler {
public:
    /// The share of the colour kept while pressed.
    static constexpr float PRESSED_SHARE = 0.8f;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

private:
    struct Tinted {
        Engine::Ref<Engine::Graphic> graphic;
        Engine::Color released;
    };
    std::vector<Tinted> tinted;
};

} // namespace Velora::Tidewatch::Content
