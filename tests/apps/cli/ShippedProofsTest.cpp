// The shipped levels stay winnable: every level the database lists has a proof beside it, and each proof,
// replayed through the game headless, still earns three stars. A gameplay change that breaks a level
// fails here.
#include "apps/cli/LevelCatalog.h"
#include "apps/cli/StrokeRunner.h"
#include "content/ContentDirectory.h"
#include "game/levels/LevelStrokeFile.h"

#include <gtest/gtest.h>
#include <system_error>

namespace {

TEST(ShippedProofs, EveryListedLevelHasAProofThatStillWinsThreeStars) {
    // The game under the runner reads the shipped templates too.
    const Engine::Result<LevelCatalog> catalog =
        LevelCatalog::OpenContent(Velora::Tidewatch::Content::ContentDirectory::SourceFolder());
    ASSERT_TRUE(catalog.Ok()) << catalog.Error();
    ASSERT_FALSE(catalog.Value().PlayOrder().empty());
    StrokeRunner runner;
    for (size_t i = 0; i < catalog.Value().PlayOrder().size(); ++i) {
        const std::string& name = catalog.Value().PlayOrder()[i];
        SCOPED_TRACE("level " + std::to_string(i + 1) + ", " + name);
        const Engine::Result<CatalogLevel> level = catalog.Value().Find(name);
        ASSERT_TRUE(level.Ok()) << level.Error();
        const std::filesystem::path proofPath = catalog.Value().ProofPath(name);
        std::error_code error;
        if (!std::filesystem::exists(proofPath, error)) {
            ADD_FAILURE() << "no proof at " << proofPath.string();
            continue;
        }
        const Engine::Result<Velora::Tidewatch::LevelStroke> proof =
            Velora::Tidewatch::LevelStrokeFile::Read(proofPath);
        if (!proof.Ok()) {
            ADD_FAILURE() << proof.Error();
            continue;
        }
        const StrokeResult result = runner.Play(level.Value().level, proof.Value().points);
        EXPECT_TRUE(result.ThreeStars())
            << "the proof " << proofPath.string() << " gives "
            << (result.outcome == StrokeResult::Outcome::Won
                    ? std::to_string(result.stars) + " stars"
                    : std::string(result.outcome == StrokeResult::Outcome::Lost ? "a loss" : "no outcome"))
            << ": " << result.swimmersSaved << " of " << result.swimmers << " swimmers, "
            << result.coinsPicked << " of " << result.coins << " coins";
    }
}

} // namespace
