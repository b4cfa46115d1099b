/*
 * Exercises PreferenceStore through its static calls: typed values, deletion, saving, first use
 * and damaged files. The store is shared by the whole process, so the fixture opens it on a file
 * in a temporary folder before each test and closes it afterwards. Values are set, saved and read
 * again after Reopen, which shows what reached the disk. Tests that need another path or a
 * prepared file close the store first, because SetUp has already opened it.
 */
#include "engine/storage/PreferenceStore.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataDirectory.h"
#include "tests/support/PrintFields.h"
#include "tests/support/TemporaryFolder.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <variant>

namespace Engine {
namespace {

using TestSupport::TemporaryFolder;
using Type = PreferenceStore::Type;

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override { PreferenceStore::Open(file); }
    // Closing comes first because it can still write to the path in use. Clearing the override
    // matters for the test that redirects the data directory, so that the next one does not
    // inherit it.
    void TearDown() override {
        PreferenceStore::Close();
        DataDirectory::ClearOverride();
    }
    void Reopen() {
        PreferenceStore::Close();
        PreferenceStore::Open(file);
    }
    // A read error is returned in angle brackets, so a failed comparison shows the cause instead
    // of an empty text.
    std::string FileText() const {
        Result<std::string> text = AtomicFile::ReadFile(file);
        return text.Ok() ? text.Value() : "<" + text.Error() + ">";
    }

    TemporaryFolder temp;
    std::filesystem::path file = temp / "prefs.json";
};

struct EntryCase {
    const char* key;
    std::variant<std::int32_t, float, std::string> value;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "key", c.key, "value", c.value);
}

class PreferenceRoundTripTest : public PreferenceStoreTest,
                                public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PreferenceRoundTripTest, ValueAndTypeSurviveSaveAndReopen) {
    const EntryCase& c = GetParam();
    // visit calls the lambda with the held type. The branches need if constexpr, since the others
    // would not compile for that type, for example SetInt with a string.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>)
                PreferenceStore::SetInt(c.key, v);
            else if constexpr (std::is_same_v<T, float>)
                PreferenceStore::SetFloat(c.key, v);
            else
                PreferenceStore::SetString(c.key, v);
        },
        c.value);
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    Reopen();

    ASSERT_TRUE(PreferenceStore::HasKey(c.key));
    if (const auto* i = std::get_if<std::int32_t>(&c.value)) {
        EXPECT_EQ(PreferenceStore::TypeOf(c.key), Type::Int);
        // The defaults 99 and "default" occur in none of the cases, so a value that was lost
        // cannot pass as the stored one.
        EXPECT_EQ(PreferenceStore::GetInt(c.key, 99), *i);
    } else if (const auto* f = std::get_if<float>(&c.value)) {
        EXPECT_EQ(PreferenceStore::TypeOf(c.key), Type::Float);
        const float back = PreferenceStore::GetFloat(c.key, 99.0f);
        // NaN is unequal to itself, so only its kind is checked. Other floats are compared by
        // bits, which tells -0.0 from 0.0.
        if (std::isnan(*f))
            EXPECT_TRUE(std::isnan(back));
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(*f));
    } else {
        EXPECT_EQ(PreferenceStore::TypeOf(c.key), Type::String);
        EXPECT_EQ(PreferenceStore::GetString(c.key, "default"), std::get<std::string>(c.value));
    }
}

// 1.0f has to come back as Float and not as Int, "False" stays text, and both an empty key and an
// empty value are valid entries.
INSTANTIATE_TEST_SUITE_P(Entries, PreferenceRoundTripTest,
                         ::testing::Values(EntryCase{"FIRST_LAUNCH", 1}, EntryCase{"GDPR_STATE", 0},
                                           EntryCase{"min", std::numeric_limits<std::int32_t>::min()},
                                           EntryCase{"settings_Volume", 0.1f}, EntryCase{"whole", 1.0f},
                                           EntryCase{"negZero", -0.0f}, EntryCase{"tiny", 1e-45f},
                                           EntryCase{"inf", std::numeric_limits<float>::infinity()},
                                           EntryCase{"nan", std::numeric_limits<float>::quiet_NaN()},
                                           EntryCase{"settings_Vibration", std::string("False")},
                                           EntryCase{"empty", std::string()},
                                           EntryCase{"quoted \"key\"", std::string("line\nbreak \xC3\xA4")},
                                           EntryCase{"", std::string("empty key")}));

TEST_F(PreferenceStoreTest, MissingKeysAndWrongTypesGiveTheDefaultAndTellTheType) {
    EXPECT_EQ(PreferenceStore::TypeOf("absent"), Type::None);
    EXPECT_FALSE(PreferenceStore::HasKey("absent"));
    EXPECT_EQ(PreferenceStore::GetInt("absent", 7), 7);
    EXPECT_EQ(PreferenceStore::GetFloat("absent", 0.5f), 0.5f);
    EXPECT_EQ(PreferenceStore::GetString("absent", "d"), "d");

    PreferenceStore::SetFloat("volume", 0.25f);
    // A read of another type neither converts nor fails: 0.25 asked for as an int gives the
    // default 7, not 0, and the entry is unchanged.
    EXPECT_EQ(PreferenceStore::GetInt("volume", 7), 7);
    EXPECT_EQ(PreferenceStore::GetString("volume", "d"), "d");
    EXPECT_EQ(PreferenceStore::TypeOf("volume"), Type::Float);

    // Setting another type replaces the entry.
    PreferenceStore::SetString("volume", "loud");
    EXPECT_EQ(PreferenceStore::TypeOf("volume"), Type::String);
    EXPECT_EQ(PreferenceStore::GetFloat("volume", 0.5f), 0.5f);
}

TEST_F(PreferenceStoreTest, DeletionsPersist) {
    PreferenceStore::SetInt("a", 1);
    PreferenceStore::SetInt("b", 2);
    PreferenceStore::SetString("c", "3");
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    // The first save put a in the file, so its absence after reopening proves that a deletion
    // alone counts as a change to write. Deleting an unknown key does no harm.
    PreferenceStore::DeleteKey("a");
    PreferenceStore::DeleteKey("never there");
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    Reopen();
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_EQ(PreferenceStore::GetInt("b"), 2);

    PreferenceStore::DeleteAll();
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    Reopen();
    EXPECT_FALSE(PreferenceStore::HasKey("b"));
    EXPECT_FALSE(PreferenceStore::HasKey("c"));
}

TEST_F(PreferenceStoreTest, FileIsCompactTypedJson) {
    // Set in the order string, float, int, while the file groups by type with ints first.
    PreferenceStore::SetString("settings_Vibration", "True");
    PreferenceStore::SetFloat("settings_Volume", 0.1f);
    PreferenceStore::SetInt("FIRST_LAUNCH", 1);
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    EXPECT_EQ(FileText(), R"({"ints":{"FIRST_LAUNCH":1},"floats":{"settings_Volume":0.1},)"
                          R"("strings":{"settings_Vibration":"True"}})");
}

TEST_F(PreferenceStoreTest, CloseWritesPendingChangesAndNothingWhenUnchanged) {
    PreferenceStore::SetInt("a", 5);
    PreferenceStore::Close();
    EXPECT_FALSE(PreferenceStore::IsOpen());
    PreferenceStore::Open(file);
    EXPECT_EQ(PreferenceStore::GetInt("a"), 5);

    // With the file removed, a close that wrote unchanged data would bring it back; its absence
    // shows that nothing was written.
    std::filesystem::remove(file);
    Reopen();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PreferenceStoreTest, MissingFileGivesAnEmptyStoreWithoutWarning) {
    PreferenceStore::Close();
    // Capturing starts after the close, so only messages from the open below count.
    LogCapture log;
    PreferenceStore::Open(temp / "absent.json");
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PreferenceStoreTest, FirstUseOpensTheStoreInTheDataDirectory) {
    PreferenceStore::Close();
    // The override must be in place before SetInt, since that call opens the closed store. The
    // test makes no data folder itself, so Save has to create it.
    DataDirectory::SetOverride(temp / "data");
    PreferenceStore::SetInt("a", 1);
    EXPECT_EQ(PreferenceStore::FilePath(), temp / "data" / PreferenceStore::FILE_NAME);
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    EXPECT_TRUE(std::filesystem::exists(temp / "data" / PreferenceStore::FILE_NAME));
}

TEST_F(PreferenceStoreTest, SaveFailureIsReportedAndLogged) {
    PreferenceStore::Close();
    std::ofstream(temp / "blocker") << "a file where a directory should be";
    // A path below a regular file cannot be created, so Save fails whatever rights the user has.
    PreferenceStore::Open(temp / "blocker" / "prefs.json");
    PreferenceStore::SetInt("a", 1);
    LogCapture log;
    const Result<void> saved = PreferenceStore::Save();
    EXPECT_FALSE(saved.Ok());
    EXPECT_EQ(log.Count(PreferenceStore::LOG_PREFIX, LogLevel::Error), 1u);
    EXPECT_EQ(PreferenceStore::GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, RuntimeShutdownWritesPendingChanges) {
    PreferenceStore::Close();
    {
        // The runtime is destroyed before the platform it was given, and its end closes the store,
        // which writes the value without a call to Save.
        HeadlessPlatform platform;
        Runtime runtime(platform);
        PreferenceStore::Open(file);
        PreferenceStore::SetString("k", "v");
    }
    EXPECT_FALSE(PreferenceStore::IsOpen());
    PreferenceStore::Open(file);
    EXPECT_EQ(PreferenceStore::GetString("k"), "v");
}

class DamagedPreferenceFileTest : public PreferenceStoreTest,
                                  public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedPreferenceFileTest, IsKeptAsideWithAWarningAndTheStoreStartsEmpty) {
    PreferenceStore::Close();
    const std::string damaged = GetParam();
    std::ofstream(file, std::ios::binary) << damaged;

    LogCapture log;
    PreferenceStore::Open(file);
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    EXPECT_EQ(log.Count(PreferenceStore::LOG_PREFIX, LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count("prefs.json.damaged.1"), 1u);

    auto aside = file;
    // += appends to the file name, giving prefs.json.damaged.1, where / would add a folder level.
    aside += std::string(PreferenceStore::DAMAGED_SUFFIX) + ".1";
    EXPECT_FALSE(std::filesystem::exists(file));
    Result<std::string> kept = AtomicFile::ReadFile(aside);
    ASSERT_TRUE(kept.Ok()) << kept.Error();
    EXPECT_EQ(kept.Value(), damaged);

    // The store works on, and the damaged copy stays where it was put.
    PreferenceStore::SetInt("a", 3);
    ASSERT_TRUE(PreferenceStore::Save().Ok());
    Reopen();
    EXPECT_EQ(PreferenceStore::GetInt("a"), 3);
    EXPECT_TRUE(std::filesystem::exists(aside));
}

// An empty file counts as damaged, unlike a missing one. Some texts are valid JSON with the wrong
// shape or value type, such as 1.5 among the ints. In the unclosed object a is readable, yet
// nothing is salvaged. The explicit length 10 keeps the leading NUL in the last case.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedPreferenceFileTest,
                         ::testing::Values(std::string(), std::string("not json"), std::string("[1,2]"),
                                           std::string(R"({"ints":{"a":1})"), std::string(R"({"ints":5})"),
                                           std::string(R"({"ints":{"a":"one"}})"),
                                           std::string(R"({"ints":{"a":1.5}})"),
                                           std::string(R"({"floats":{"a":"loud"}})"),
                                           std::string(R"({"strings":{"a":2}})"),
                                           std::string("\x00\xFF\x10garbage", 10)));

TEST_F(PreferenceStoreTest, UnknownTopLevelMembersAreIgnored) {
    PreferenceStore::Close();
    // An extra member such as version neither causes a warning nor keeps the ints beside it from
    // loading.
    std::ofstream(file) << R"({"version":2,"ints":{"a":4}})";
    LogCapture log;
    PreferenceStore::Open(file);
    EXPECT_EQ(PreferenceStore::GetInt("a"), 4);
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace Engine
