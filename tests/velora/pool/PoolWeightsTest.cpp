/*
 * Checks how a pool chooses between weighted templates and how weights are shared out again. Each
 * template is marked with its own index, so the marker on a handed-out object tells which template
 * was picked. Draws are made repeatable by searching for a seed whose first draw is the wanted
 * number and setting that seed again just before the pool draws. The recalculation test puts the
 * same weights through a settings object and through a live pool and expects the same numbers from
 * both.
 */
#include "engine/runtime/Random.h"
#include "tests/velora/pool/PoolFixture.h"

namespace Velora::PoolTesting {
namespace {

using PoolWeights = PoolFixture;

std::vector<Pool::MultiPoolTemplate> Weighted(const std::vector<int>& weights) {
    std::vector<Pool::MultiPoolTemplate> templates;
    for (size_t i = 0; i < weights.size(); ++i)
        templates.emplace_back(MarkedTemplate("T" + std::to_string(i), static_cast<int>(i)), weights[i],
                               false);
    return templates;
}

// A seed whose first draw in [1, drawLimit) is r.
uint32_t SeedDrawing(int r, int drawLimit) {
    // The search has no upper end, so r must lie in [1, drawLimit); a value outside it is never
    // drawn and the loop would not stop. The generator is left one draw past the seed, so the
    // caller has to set the seed again.
    for (uint32_t seed = 1;; ++seed) {
        Engine::Random::InitState(seed);
        if (Engine::Random::Range(1, drawLimit) == r)
            return seed;
    }
}

// With weights 70 and 30 the running sums are 70 and 100: draw 70 stops at the first template, 71
// goes on to the second. With 10 and 10 they end at 20, so a typed draw of 21 reaches no sum,
// falls back to template 0 and logs an error.
TEST_F(PoolWeights, WeightedDrawPicksTheFirstTemplateWhoseRunningSumReachesTheDraw) {
    AddManager();
    struct Case {
        bool typed;
        std::vector<int> weights;
        int r;
        int pick;
        bool outOfRange;
    };
    // The plain pool draws r in [1, sum of weights), the typed pool r in [1, 100].
    const Case cases[] = {
        {false, {70, 30}, 1, 0, false},  {false, {70, 30}, 70, 0, false}, {false, {70, 30}, 71, 1, false},
        {false, {70, 30}, 99, 1, false}, {true, {70, 30}, 70, 0, false},  {true, {70, 30}, 71, 1, false},
        {true, {70, 30}, 100, 1, false}, {true, {10, 10}, 10, 0, false},  {true, {10, 10}, 11, 1, false},
        {true, {10, 10}, 20, 1, false},  {true, {10, 10}, 21, 0, true},   {true, {10, 10}, 100, 0, true},
    };
    int round = 0;
    for (const Case& c : cases) {
        // Pools of earlier rounds are not destroyed, so each round has a name of its own, which
        // also ties the expected message to this round's pool.
        const std::string name = "Fish" + std::to_string(round++);
        auto plain =
            c.typed ? nullptr : PoolManager::AddPool(PoolSettings(name, Weighted(c.weights), 1, true));
        auto typed = c.typed ? PoolManager::AddPool<Marker>(PoolSettings(name, Weighted(c.weights), 1, true))
                             : nullptr;
        // The upper limit of the range is exclusive: 101 lets the typed draw reach 100, while 100
        // stops the plain one at 99. The constant fits the plain cases because their weights add
        // up to 100; a plain case with another sum would need its own limit.
        const int drawLimit = c.typed ? 101 : 100;
        // Seeded after the pool is made and right before the request, because the seed fixes only
        // the first draw and any draw in between would shift the result.
        Engine::Random::InitState(SeedDrawing(c.r, drawLimit));
        Engine::LogCapture log;
        Marker* marker =
            c.typed ? typed->GetPooledComponent() : plain->GetPooledObject()->GetComponent<Marker>();
        ASSERT_NE(marker, nullptr) << "draw " << c.r;
        EXPECT_EQ(marker->id, c.pick) << "draw " << c.r;
        const std::string message = "[Pool Manager] Random value(" + std::to_string(c.r) +
                                    ") is out of weights sum range at pool: \"" + name + "\"";
        EXPECT_EQ(log.Count(message, Engine::LogLevel::Error), c.outOfRange ? 1u : 0u) << "draw " << c.r;
        // Counting all entries as well shows that nothing else was logged, which the count of one
        // message cannot tell.
        EXPECT_EQ(log.Entries().size(), c.outOfRange ? 1u : 0u) << "draw " << c.r;
    }
}

// Both running sums stay at 0, so the draw of 1 named in the message is never reached.
TEST_F(PoolWeights, ZeroWeightsFallBackToTheFirstTemplate) {
    AddManager();
    auto pool = PoolManager::AddPool(PoolSettings("Fish", Weighted({0, 0}), 1, true));
    Engine::LogCapture log;
    EXPECT_EQ(pool->GetPooledObject()->GetComponent<Marker>()->id, 0);
    EXPECT_EQ(log.Count("[Pool Manager] Random value(1) is out of weights sum range at pool: \"Fish\""), 1u);
}

// Unlocked entries lose their old values and split what the locked ones leave of 100 in whole
// numbers, the leftover going to the first of them: 100 over three gives 34, 33, 33, and 67 over
// two gives 34, 33. The rest is not clamped, so two locked 60s leave -20. With no unlocked entry
// nothing changes, even when the sum is only 50.
TEST_F(PoolWeights, RecalculateWeightsSharesWhatTheLockedOnesLeave) {
    AddManager();
    struct Weight {
        int value;
        bool locked;
    };
    struct Case {
        std::vector<Weight> before;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{{40, true}, {0, false}, {0, false}, {0, false}}, {40, 20, 20, 20}},
        {{{0, false}, {0, false}, {0, false}}, {34, 33, 33}},
        {{{100, true}, {7, false}}, {100, 0}},
        {{{50, true}}, {50}},
        {{}, {}},
        {{{5, false}, {10, true}, {5, false}}, {45, 10, 45}},
        {{{33, true}, {1, false}, {1, false}}, {33, 34, 33}},
        {{{60, true}, {60, true}, {0, false}}, {60, 60, -20}},
    };
    for (const Case& c : cases) {
        std::vector<Pool::MultiPoolTemplate> templates;
        for (const Weight& w : c.before)
            templates.emplace_back(MarkedTemplate("T"), w.value, w.locked);
        PoolSettings settings("Fish", templates, 0, true);
        settings.RecalculateWeights();
        PoolManager& manager = *ActiveScene().Find("Pool Manager")->GetComponent<PoolManager>();
        auto pool = PoolManager::AddPool(PoolSettings("Fish", templates, 0, true));
        // The pool just added is the last in the list, hence the index of size minus one.
        manager.RecalculateWeightsAtPool(static_cast<int>(manager.PoolsList().size()) - 1);
        ASSERT_EQ(settings.multiPoolTemplatesList.size(), c.after.size());
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(settings.multiPoolTemplatesList[i].weight, c.after[i]) << "entry " << i;
            EXPECT_EQ(settings.multiPoolTemplatesList[i].isWeightLocked, c.before[i].locked) << "entry " << i;
            EXPECT_EQ(pool->MultiPoolTemplateByIndex(static_cast<int>(i)).weight, c.after[i])
                << "entry " << i;
        }
        // The next round uses the name "Fish" again, so this pool has to go first.
        PoolManager::DestroyPool(pool);
    }
}

} // namespace
} // namespace Velora::PoolTesting
