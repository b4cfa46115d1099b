#pragma once

#include "velora/save/BaseSaveWrapper.h"

namespace Velora {

/// The back-end of the web build, which has no threads: the same archive files as the default back-end,
/// written on the calling thread.
class WebGLSaveWrapper final : public BaseSaveWrapper {
public:
    /// Reads the file; a missing file gives a new record without a warning.
    GlobalSave Load(std::string_view fileName) override;
    /// Replaces the file atomically, before returning.
    bool Save(const GlobalSave& globalSave, std::string_view fileName) override;
    /// Deletes the file.
    void Delete(std::string_view fileName) override;
    /// True when the last Load moved a damaged file aside.
    bool LastLoadFoundDamage() const override { return lastLoadFoundDamage; }

private:
    // Written and read on the main thread only; the writer's thread only saves.
    bool lastLoadFoundDamage = false;
};

} // namespace Velora
