#pragma once

namespace Velora {

/// A window that pops up over the pages and tells the page manager when it opens and closes.
class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;
    /// True while the window is open.
    virtual bool IsOpened() const = 0;
};

} // namespace Velora
