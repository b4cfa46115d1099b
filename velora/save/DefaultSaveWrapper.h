#pragma once

#include "velora/save/BaseSaveWrapper.h"

namespace Velora {

/// Saves as binary archive files in the persistent data directory, written on the save writer's thread.
class DefaultSaveWrapper final : public BaseSaveWrapper {
public:
    /// Reads the file; a missing file gives a new record without a warning.
    GlobalSave Load(std::string_view fileName) override;
    /// Replaces the file atomically.
    bool Save(const GlobalSave& globalSave, std::string_view fileName) override;
    /// Deletes the file.
    void Delete(std::string_view fileName) override;
    /// True when the last Load moved a damaged file aside.
    bool LastLoadFoundDamage() const override { return lastLoadFoundDamage; }
    /// Always true.
    bool UseThreads() const override { return true; }

private:
    // Written and read on the main thread only; the writer's thread only saves.
    bool lastLoadFoundDamage = false;
};

} // namespace Velora
