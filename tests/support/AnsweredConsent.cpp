/*
 * Writes an answered consent value to a preference file by opening the global store on it, saving
 * and closing.
 */
#include "tests/support/AnsweredConsent.h"

#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

namespace TestSupport {

void StoreAnsweredConsent(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    Engine::PreferenceStore::Open(dataFolder / Engine::PreferenceStore::FILE_NAME);
    Engine::PreferenceStore::SetInt("GDPR_STATE", 0);
    const bool saved = Engine::PreferenceStore::Save().Ok();
    // The save's result is kept until after this, so the store is closed on a failure too.
    Engine::PreferenceStore::Close();
    EXPECT_TRUE(saved) << "the answer could not be stored in " << dataFolder;
}

} // namespace TestSupport
