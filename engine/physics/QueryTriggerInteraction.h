#pragma once

namespace Engine {

/// Whether a query such as a raycast sees trigger colliders.
enum class QueryTriggerInteraction {
    /// Triggers are hit like solid colliders (the default).
    Collide,
    /// Triggers are passed through.
    Ignore,
};

} // namespace Engine
