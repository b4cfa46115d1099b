#pragma once

#include "engine/math/MathUtils.h"

namespace Velora::Tidewatch::Content {

/// The authored colours of the start-up windows: the loading screen, the consent panel and the floating
/// message.
struct WindowColours {
    /// The loading screen's sea, the water the boat rides on, and the foam on its crest.
    static constexpr Engine::Color LOADING_SEA{0.16f, 0.72f, 0.76f, 1.0f};
    static constexpr Engine::Color LOADING_WAVE{0.07f, 0.52f, 0.62f, 1.0f};
    static constexpr Engine::Color LOADING_FOAM{0.93f, 0.98f, 0.98f, 1.0f};
    /// The player's boat: an orange hull with a white deckhouse and a dark window.
    static constexpr Engine::Color BOAT_HULL{0.98f, 0.50f, 0.16f, 1.0f};
    static constexpr Engine::Color BOAT_DECK{0.99f, 0.97f, 0.92f, 1.0f};
    static constexpr Engine::Color BOAT_WINDOW{0.08f, 0.26f, 0.36f, 1.0f};
    /// Light text drawn on the sea (the renderer gives it a soft shadow).
    static constexpr Engine::Color TEXT_ON_SEA{1.0f, 1.0f, 1.0f, 1.0f};

    /// What dims the screen behind a window that waits for an answer.
    static constexpr Engine::Color SHADE{0.02f, 0.12f, 0.18f, 0.55f};
    /// A light window: warm white with dark navy writing.
    static constexpr Engine::Color PANEL{0.98f, 0.98f, 0.96f, 1.0f};
    static constexpr Engine::Color PANEL_TITLE{0.05f, 0.22f, 0.32f, 1.0f};
    static constexpr Engine::Color PANEL_TEXT{0.18f, 0.30f, 0.38f, 1.0f};
    /// Links: a turquoise outline round a pale inside, with turquoise writing.
    static constexpr Engine::Color LINK{0.04f, 0.50f, 0.58f, 1.0f};
    static constexpr Engine::Color LINK_FILL{0.88f, 0.96f, 0.96f, 1.0f};
    /// The main answer: the boat's orange with white writing.
    static constexpr Engine::Color ACCEPT{0.98f, 0.50f, 0.16f, 1.0f};
    static constexpr Engine::Color ACCEPT_TEXT{1.0f, 1.0f, 1.0f, 1.0f};

    /// The floating message: a dark navy pill with white writing.
    static constexpr Engine::Color MESSAGE_PANEL{0.04f, 0.18f, 0.27f, 1.0f};
    static constexpr Engine::Color MESSAGE_TEXT{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Velora::Tidewatch::Content
