/*
 * Checks settings that are read through static calls but loaded from a preference store by an
 * instance. Initialise puts the instance in use and takes each value from its store entry, or from
 * the authored default when the entry is missing or unreadable; setters write to the store at
 * once. The value in use belongs to the runtime, so tests replace the runtime or reopen the store
 * to tell a remembered value from a stored one. Access with the wrong type must raise an error
 * before anything changes.
 */
#include "velora/prefs/PrefsSettings.h"

#include "engine/storage/PreferenceStore.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/PrintFields.h"
#include "tests/support/TemporaryFolder.h"
#include "velora/init/Initialiser.h"
#include "velora/prefs/PrefsInitModule.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

using Engine::PreferenceStore;
using Velora::IncorrectSettingsType;
using Velora::PrefsSettings;
using Key = Velora::PrefsSettings::Key;

// Members are built in the order they are declared and destroyed in reverse: the file path needs
// the folder, and the runtime ends before the folder goes. The store is opened and closed around
// each test, outside the life of the runtime.
class PrefsSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { PreferenceStore::Open(file); }
    void TearDown() override { PreferenceStore::Close(); }

    TestSupport::TemporaryFolder temp;
    std::filesystem::path file = temp / "prefs.json";
    // Optional so that a test can end one runtime and start another while the folder and its file
    // stay.
    std::optional<TestSupport::HeadlessWorld> runtime{std::in_place};
};

TEST_F(PrefsSettingsTest, StoreKeysAreThePrefixedKeyNames) {
    EXPECT_EQ(PrefsSettings::StoreKey(Key::Vibration), "settings_Vibration");
    EXPECT_EQ(PrefsSettings::StoreKey(Key::Volume), "settings_Volume");
    EXPECT_EQ(PrefsSettings::TypeOf(Key::Vibration), PrefsSettings::FieldType::Bool);
    EXPECT_EQ(PrefsSettings::TypeOf(Key::Volume), PrefsSettings::FieldType::Float);
}

TEST_F(PrefsSettingsTest, MissingEntriesLoadTheDefaultsAndWriteNothing) {
    PrefsSettings settings(false, 0.25f);
    settings.Initialise();

    EXPECT_FALSE(PrefsSettings::GetBool(Key::Vibration));
    EXPECT_EQ(PrefsSettings::GetFloat(Key::Volume), 0.25f);
    EXPECT_FALSE(PreferenceStore::HasKey("settings_Vibration"));
    EXPECT_FALSE(PreferenceStore::HasKey("settings_Volume"));
    // Closed before looking for the file, so that anything the store still held would have been
    // written by then.
    PreferenceStore::Close();
    EXPECT_FALSE(std::filesystem::exists(file));
}

struct StoredBoolCase {
    const char* stored;
    bool defaultValue;
    bool expected;
};

// GoogleTest finds this function by the argument's type and uses it to show the parameter in
// failure messages; without it the raw bytes of the struct would be printed.
void PrintTo(const StoredBoolCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "stored", c.stored, "defaultValue", c.defaultValue, "expected",
                             c.expected);
}

class StoredVibrationTest : public PrefsSettingsTest, public ::testing::WithParamInterface<StoredBoolCase> {};

// The entry is text, read without regard to case or surrounding spaces, so " TRUE " is true. Where
// the text is a bool, the default is its opposite, so a pass cannot come from the default. "0" is
// not taken as a bool and leaves the default of true.
TEST_P(StoredVibrationTest, LoadsAsAParsedBool) {
    PreferenceStore::SetString("settings_Vibration", GetParam().stored);
    PrefsSettings settings(GetParam().defaultValue, 1.0f);
    settings.Initialise();
    EXPECT_EQ(PrefsSettings::GetBool(Key::Vibration), GetParam().expected) << '"' << GetParam().stored << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredVibrationTest,
    ::testing::Values(StoredBoolCase{"False", true, false}, StoredBoolCase{"True", false, true},
                      StoredBoolCase{"false", true, false}, StoredBoolCase{" TRUE ", false, true},
                      // Text that is no bool keeps the authored default.
                      StoredBoolCase{"garbage", true, true}, StoredBoolCase{"", false, false},
                      StoredBoolCase{"0", true, true}));

TEST_F(PrefsSettingsTest, StoredVolumeLoadsFromTheFloatEntry) {
    PreferenceStore::SetFloat("settings_Volume", 0.4f);
    PrefsSettings settings(true, 1.0f);
    settings.Initialise();
    EXPECT_EQ(PrefsSettings::GetFloat(Key::Volume), 0.4f);
}

// The values set differ from the defaults of both instances, so false and 0 can only come from
// what was set. That matters after the restart, where the second instance again has true and 1 as
// its defaults.
TEST_F(PrefsSettingsTest, SetWritesTheStoreAtOnceAndAFreshLoadReadsItBack) {
    PrefsSettings settings(true, 1.0f);
    settings.Initialise();
    PrefsSettings::SetBool(Key::Vibration, false);
    PrefsSettings::SetFloat(Key::Volume, 0.0f);

    EXPECT_EQ(PreferenceStore::TypeOf("settings_Vibration"), PreferenceStore::Type::String);
    EXPECT_EQ(PreferenceStore::GetString("settings_Vibration"), "False");
    EXPECT_EQ(PreferenceStore::TypeOf("settings_Volume"), PreferenceStore::Type::Float);
    // The fallback of -1 keeps a missing entry from passing as a stored 0.
    EXPECT_EQ(PreferenceStore::GetFloat("settings_Volume", -1.0f), 0.0f);

    // What reached the file is what the next run loads.
    PreferenceStore::Close();
    runtime.reset();
    runtime.emplace();
    PreferenceStore::Open(file);
    PrefsSettings next(true, 1.0f);
    next.Initialise();
    EXPECT_FALSE(PrefsSettings::GetBool(Key::Vibration));
    EXPECT_EQ(PrefsSettings::GetFloat(Key::Volume), 0.0f);

    PrefsSettings::SetBool(Key::Vibration, true);
    EXPECT_EQ(PreferenceStore::GetString("settings_Vibration"), "True");
}

struct WrongTypeCase {
    const char* name;
    std::function<void()> access;
};

void PrintTo(const WrongTypeCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name);
}

class WrongTypeTest : public PrefsSettingsTest, public ::testing::WithParamInterface<WrongTypeCase> {};

// Neither the values in use nor the store may change, so the type has to be checked before a
// setter writes. A missing key afterwards also shows that loading defaults wrote nothing.
TEST_P(WrongTypeTest, RaisesIncorrectSettingsTypeAndChangesNothing) {
    PrefsSettings settings(true, 0.5f);
    settings.Initialise();
    try {
        GetParam().access();
        // Reached only when the access raised nothing; the failure is recorded without throwing,
        // so the checks below still run.
        ADD_FAILURE() << "no error";
    } catch (const IncorrectSettingsType& error) {
        EXPECT_STREQ(error.what(), "Incorrect settings type");
    }
    EXPECT_TRUE(PrefsSettings::GetBool(Key::Vibration));
    EXPECT_EQ(PrefsSettings::GetFloat(Key::Volume), 0.5f);
    EXPECT_FALSE(PreferenceStore::HasKey("settings_Vibration"));
    EXPECT_FALSE(PreferenceStore::HasKey("settings_Volume"));
}

// The last argument turns each case name into a part of the test name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Accesses, WrongTypeTest,
    ::testing::Values(
        WrongTypeCase{"GetFloatOfVibration", [] { (void)PrefsSettings::GetFloat(Key::Vibration); }},
        WrongTypeCase{"SetFloatOfVibration", [] { PrefsSettings::SetFloat(Key::Vibration, 0.0f); }},
        WrongTypeCase{"GetBoolOfVolume", [] { (void)PrefsSettings::GetBool(Key::Volume); }},
        WrongTypeCase{"SetBoolOfVolume", [] { PrefsSettings::SetBool(Key::Volume, false); }},
        WrongTypeCase{"GetIntOfVolume", [] { (void)PrefsSettings::GetInt(Key::Volume); }},
        WrongTypeCase{"SetDoubleOfVolume", [] { PrefsSettings::SetDouble(Key::Volume, 0.0); }},
        WrongTypeCase{"SetStringOfVibration", [] { PrefsSettings::SetString(Key::Vibration, "x"); }},
        WrongTypeCase{"GetLongOfVibration", [] { (void)PrefsSettings::GetLong(Key::Vibration); }}),
    [](const ::testing::TestParamInfo<WrongTypeCase>& info) { return std::string(info.param.name); });

// The authored default is true and the stored text is "False", so reading false shows that
// creating the component also loaded the settings.
TEST_F(PrefsSettingsTest, InitModuleLoadsItsSettings) {
    PreferenceStore::SetString("settings_Vibration", "False");
    auto settings = std::make_shared<PrefsSettings>(true, 1.0f);
    Velora::PrefsInitModule module(settings);
    EXPECT_EQ(module.ModuleName(), "Prefs Settings");
    module.CreateComponent(runtime->Create("Initialiser").AddComponent<Velora::Initialiser>());
    EXPECT_FALSE(PrefsSettings::GetBool(Key::Vibration));
}

// After the instance is gone the reads give true and 1, which match neither the stored "False" nor
// its authored 0.5. They are the values used when no settings are in use, so the static side must
// not keep a pointer to the destroyed instance.
TEST_F(PrefsSettingsTest, SettingsDestroyedWhileInUseAreNoLongerRead) {
    PreferenceStore::SetString("settings_Vibration", "False");
    {
        PrefsSettings settings(true, 0.5f);
        settings.Initialise();
        EXPECT_FALSE(PrefsSettings::GetBool(Key::Vibration));
    }
    EXPECT_TRUE(PrefsSettings::GetBool(Key::Vibration));
    EXPECT_EQ(PrefsSettings::GetFloat(Key::Volume), 1.0f);
}

// A write with no settings loaded can be read back in the same runtime. The second runtime is not
// initialised either, so its true is the plain fallback and not a value loaded from the store.
TEST_F(PrefsSettingsTest, AWriteBeforeInitialiseDoesNotOutliveItsRuntime) {
    PrefsSettings::SetBool(Key::Vibration, false);
    EXPECT_FALSE(PrefsSettings::GetBool(Key::Vibration));

    runtime.reset();
    runtime.emplace();
    EXPECT_TRUE(PrefsSettings::GetBool(Key::Vibration));
}

} // namespace
