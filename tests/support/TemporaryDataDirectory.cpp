/*
 * Redirects the global data directory on construction and undoes that on destruction.
 */
#include "tests/support/TemporaryDataDirectory.h"

#include "engine/storage/DataDirectory.h"
#include "engine/storage/PreferenceStore.h"

namespace TestSupport {

TemporaryDataDirectory::TemporaryDataDirectory() {
    Engine::DataDirectory::SetOverride(folder.Path());
}

TemporaryDataDirectory::~TemporaryDataDirectory() {
    // Closed while the folder still exists: the member is destroyed after this body.
    Engine::PreferenceStore::Close();
    Engine::DataDirectory::ClearOverride();
}

} // namespace TestSupport
