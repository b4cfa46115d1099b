/*
 * Checks currency balances through the static controller: changing them, reporting changes to
 * listeners, saving them and reading them back. Start builds a controller over a list of
 * currencies and initialises it, which ties each currency to a save object; a balance already
 * stored there replaces the default. Changes made through the controller update the balance, mark
 * the save as required and raise the change event. Restart ends one run and begins another on the
 * same folder, so a test can tell what lasts from what is forgotten.
 */
#include "CurrenciesFixture.h"

#include "engine/storage/ArchiveReader.h"
#include "engine/storage/AtomicFile.h"
#include "tests/support/PrintFields.h"
#include "velora/save/GlobalSave.h"
#include "velora/save/NameHash.h"

#include <limits>
#include <utility>

namespace {

using TestSupport::CurrenciesFixture;
using Velora::CurrenciesController;
using Velora::CurrencyType;
using Velora::SaveController;

class CurrenciesControllerTest : public CurrenciesFixture {
protected:
    // Every change event as (balance after, difference).
    void RecordChanges() {
        // The subscription id is dropped, so recording goes on until the run ends. Changes made
        // before this call are not in the list.
        CurrenciesController::SubscribeGlobalCallback([this](Velora::Currency& currency, int32_t difference) {
            changes.emplace_back(currency.Amount(), difference);
        });
    }
    std::vector<std::pair<int32_t, int32_t>> changes;
};

TEST_F(CurrenciesControllerTest, ANewPlayerStartsWithTheDefaultAndNothingToSave) {
    Start({Coins(100)});
    EXPECT_TRUE(CurrenciesController::IsInitialised());
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 100);
    EXPECT_FALSE(SaveController::IsSaveRequired());
    // The save object already holds the default of 100 although no save is required, so merely
    // starting the game does not cause a write.
    EXPECT_EQ(SaveController::GetSaveObject<Velora::Currency::Save>("currency:0")->Amount(), 100);
}

// One change and its outcome. The difference is the one reported to listeners, which need not
// equal the balance minus the start.
struct ChangeCase {
    const char* name;
    void (*change)(CurrencyType, int32_t);
    int32_t start;
    int32_t amount;
    int32_t balance;
    int32_t difference;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChangeCase. It makes a failing case print its fields instead of raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "start", c.start, "amount", c.amount, "balance", c.balance,
                             "difference", c.difference);
}

// The base fixture is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BalanceChangeTest : public CurrenciesControllerTest,
                          public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(BalanceChangeTest, ChangesTheBalanceMarksTheSaveAndReportsTheDifference) {
    const ChangeCase& c = GetParam();
    Start({Coins(c.start)});
    RecordChanges();

    c.change(CurrencyType::Coins, c.amount);

    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), c.balance);
    EXPECT_TRUE(SaveController::IsSaveRequired());
    // Comparing the whole list also proves that one change raises exactly one event.
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{c.balance, c.difference}}));
}

constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
constexpr int32_t MIN = std::numeric_limits<int32_t>::min();

// At the limits the balance and the reported difference part ways: MAX - 1 plus 10 stops at MAX, a
// move of 1, yet 10 is reported. Taking MIN from 0 would give 2147483648, one more than MAX, so
// both the balance and the difference are held at MAX. The case name becomes part of the test
// name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Changes, BalanceChangeTest,
    ::testing::Values(ChangeCase{"Add", CurrenciesController::Add, 10, 5, 15, 5},
                      // Nothing stops a balance going below zero; HasAmount is the callers' guard.
                      ChangeCase{"SubstractBelowZero", CurrenciesController::Substract, 10, 25, -15, -25},
                      // A set reports no difference, whatever the balance did.
                      ChangeCase{"SetReportsZero", CurrenciesController::Set, 10, 400, 400, 0},
                      ChangeCase{"SetLower", CurrenciesController::Set, 10, 3, 3, 0},
                      // The balance is held at the 32-bit limits rather than wrapping round.
                      ChangeCase{"AddHeldAtTheTop", CurrenciesController::Add, MAX - 1, 10, MAX, 10},
                      ChangeCase{"SubstractHeldAtTheBottom", CurrenciesController::Substract, MIN + 1, 10,
                                 MIN, -10},
                      ChangeCase{"SubstractTheLowest", CurrenciesController::Substract, 0, MIN, MAX, MAX}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// The comparison includes equality and works on signed values: 50 - 60 leaves -10, which does not
// cover 0 but does cover -10.
TEST_F(CurrenciesControllerTest, HasAmountComparesWithTheBalance) {
    Start({Coins(50)});
    EXPECT_TRUE(CurrenciesController::HasAmount(CurrencyType::Coins, 50));
    EXPECT_FALSE(CurrenciesController::HasAmount(CurrencyType::Coins, 51));
    CurrenciesController::Substract(CurrencyType::Coins, 60);
    EXPECT_FALSE(CurrenciesController::HasAmount(CurrencyType::Coins, 0));
    EXPECT_TRUE(CurrenciesController::HasAmount(CurrencyType::Coins, -10));
}

// SetAmount on the currency bypasses the controller. Code that needs listeners told or the balance
// saved has to go through Add, Substract or Set.
TEST_F(CurrenciesControllerTest, WritingTheAmountDirectlyRaisesAndMarksNothing) {
    Start({Coins(50)});
    RecordChanges();
    CurrenciesController::GetCurrency(CurrencyType::Coins)->SetAmount(70);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 70);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(SaveController::IsSaveRequired());
}

TEST_F(CurrenciesControllerTest, BalancesAreSavedAndReadBackThroughTheSaveSystem) {
    Start({Coins(100)});
    CurrenciesController::Add(CurrencyType::Coins, 150);
    SaveController::Save(false);

    // Ending the runtime lets the queued write finish; reading the file before this could find it
    // absent or stale.
    Restart();
    const Engine::Result<std::string> bytes = Engine::AtomicFile::ReadFile(temp / "save");
    ASSERT_TRUE(bytes.Ok()) << bytes.Error();
    const auto document = Engine::ArchiveReader::Read(bytes.Value());
    ASSERT_TRUE(document.Ok()) << document.Error();
    const auto stored = Velora::GlobalSave::ReadFrom(document.Value());
    ASSERT_TRUE(stored.Ok());
    ASSERT_EQ(stored.Value().SaveObjects().size(), 1u);
    // These two checks pin the stored form: the hash of the name as the key and the amount as
    // JSON, here 100 + 150 = 250.
    EXPECT_EQ(stored.Value().SaveObjects()[0]->Hash(), Velora::NameHash::Of("currency:0"));
    EXPECT_EQ(stored.Value().SaveObjects()[0]->Json(), R"({"amount":250})");

    // A stored balance wins over the default, even a balance of zero or below.
    Start({Coins(100)});
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 250);
    CurrenciesController::Set(CurrencyType::Coins, 0);
    SaveController::Save(false);
    Restart();
    Start({Coins(100)});
    // Zero is a real stored balance, not a sign of a missing one; otherwise the default of 100
    // would come back.
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
}

TEST_F(CurrenciesControllerTest, WithoutALoadedSaveBalancesStillWorkForTheRun) {
    // A fresh runtime with the save controller never initialised.
    runtime.reset();
    // Restart would not do here, because it boots the save controller as well.
    runtime.emplace();
    Start({Coins(30)});
    EXPECT_TRUE(logs.Contains("Save controller has not been initialized"));
    CurrenciesController::Add(CurrencyType::Coins, 5);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 35);
}

// The lookup by type gives the first entry and its default of 10, while the list keeps both
// entries.
TEST_F(CurrenciesControllerTest, ATypeListedTwiceIsReportedAndTheFirstEntryWins) {
    auto first = Coins(10);
    auto second = Coins(20);
    Start({first, second});
    EXPECT_EQ(logs.Count("[Currency Syste]: Currency with type Coins added to database twice!",
                         Engine::LogLevel::Error),
              1u);
    EXPECT_EQ(CurrenciesController::GetCurrency(CurrencyType::Coins), first);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 10);
    // Both entries share the one save object.
    EXPECT_EQ(first->GetSave(), second->GetSave());
    EXPECT_EQ(CurrenciesController::Currencies().size(), 2u);
}

// A callback given before any controller exists is held until Start initialises one; after that it
// runs inside the call itself.
TEST_F(CurrenciesControllerTest, CallbacksWaitForInitialisationOrRunAtOnce) {
    std::vector<std::string> calls;
    CurrenciesController::InvokeOrSubcrtibe([&] { calls.push_back("early"); });
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(CurrenciesController::IsInitialised());

    auto& controller = Start({Coins(1)});
    EXPECT_EQ(calls, std::vector<std::string>{"early"});
    CurrenciesController::InvokeOrSubcrtibe([&] { calls.push_back("late"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));

    // A second initialisation calls nothing again.
    controller.Initialise();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CurrenciesControllerTest, AGlobalCallbackCanBeRemoved) {
    Start({Coins(1)});
    int calls = 0;
    const auto id =
        CurrenciesController::SubscribeGlobalCallback([&](Velora::Currency&, int32_t) { ++calls; });
    CurrenciesController::Add(CurrencyType::Coins, 1);
    CurrenciesController::UnsubscribeGlobalCallback(id);
    CurrenciesController::Add(CurrencyType::Coins, 1);
    EXPECT_EQ(calls, 1);
}

// Each of the four currency calls logs the error once, which gives the count of 4. HasAmount is
// false even for 0, so an unknown currency is not treated as an empty balance.
TEST_F(CurrenciesControllerTest, OperationsBeforeInitialiseAreReportedAndAnswerNothing) {
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
    EXPECT_FALSE(CurrenciesController::HasAmount(CurrencyType::Coins, 0));
    EXPECT_EQ(CurrenciesController::GetCurrency(CurrencyType::Coins), nullptr);
    CurrenciesController::Add(CurrencyType::Coins, 5);
    EXPECT_FALSE(SaveController::IsSaveRequired());
    EXPECT_EQ(logs.Count("[Currency Syste]: Currency with type Coins is not initialised!"), 4u);
}

// The test holds the currency itself, so the object outlives the first run. Its listeners and save
// pointer must be cleared when that run ends, or the second would start with leftovers from the
// first.
TEST_F(CurrenciesControllerTest, ARestartedRuntimeForgetsTheBalancesAndListeners) {
    auto coins = Coins(5);
    Start({coins});
    int calls = 0;
    CurrenciesController::SubscribeGlobalCallback([&](Velora::Currency&, int32_t) { ++calls; });

    Restart();
    EXPECT_FALSE(CurrenciesController::IsInitialised());
    EXPECT_TRUE(coins->OnCurrencyChanged.Empty());
    EXPECT_EQ(coins->GetSave(), nullptr);
    Start({coins});
    CurrenciesController::Add(CurrencyType::Coins, 1);
    // The Add above belongs to the second run, so a count of 0 shows that the first run's listener
    // was dropped.
    EXPECT_EQ(calls, 0);
}

} // namespace
