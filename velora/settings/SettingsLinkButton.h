#pragma once

#include "velora/settings/SettingsButtonBase.h"

#include <string>

namespace Velora {

/// A button of the settings column that opens a web address (a privacy policy, terms of use) in the
/// device's browser.
class SettingsLinkButton : public SettingsButtonBase {
public:
    /// False keeps the button out of the column.
    bool isActive = true;
    /// The address opened; an authored setting of the button. Only http and https addresses open.
    std::string url;

    bool IsActive() override { return isActive; }
    /// Opens the address through the platform, then plays the button sound.
    void OnClick() override;
};

} // namespace Velora
