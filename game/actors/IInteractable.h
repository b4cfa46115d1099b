#pragma once

namespace Velora::Tidewatch {

/// What the boat calls on the things it touches, and what the level controller calls when the level is
/// reset. Both operations do nothing unless a component says otherwise.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// The boat has touched the object.
    virtual void Interact() {}
    /// The level has been reset (undo, or a new stroke begun on the start marker): back to the state from
    /// before the run.
    virtual void Reinit() {}
};

} // namespace Velora::Tidewatch
