#pragma once

#include "velora/save/GlobalSave.h"

#include <memory>
#include <string_view>

namespace Velora {

/// The storage back-end behind every file operation of the save controller.
class BaseSaveWrapper {
public:
    virtual ~BaseSaveWrapper() = default;

    /// The record stored under the file name; a new empty one when there is none or it cannot be read.
    virtual GlobalSave Load(std::string_view fileName) = 0;
    /// Stores the record under the file name; false, with the fault logged, when it could not. May run on
    /// the save writer's thread when UseThreads says so; it then gets a snapshot nobody else touches.
    virtual bool Save(const GlobalSave& globalSave, std::string_view fileName) = 0;
    /// Removes what is stored under the file name.
    virtual void Delete(std::string_view fileName) = 0;
    /// True when saves may be written on a background thread.
    virtual bool UseThreads() const { return false; }
    /// True when the last Load found a stored record it could not read, and gave a new one instead.
    virtual bool LastLoadFoundDamage() const { return false; }

    /// The back-end in use: the platform's default, made on first use.
    static std::shared_ptr<BaseSaveWrapper> ActiveWrapper();
    /// Selects another back-end until the runtime shuts down.
    static void SetActiveWrapper(std::shared_ptr<BaseSaveWrapper> wrapper);

protected:
    BaseSaveWrapper() = default;
    BaseSaveWrapper(const BaseSaveWrapper&) = default;
    BaseSaveWrapper& operator=(const BaseSaveWrapper&) = default;
};

} // namespace Velora
