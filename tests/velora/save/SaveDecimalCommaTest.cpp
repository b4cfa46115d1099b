/*
 * Checks that float values are saved and loaded with a decimal point even when the process locale
 * writes a decimal comma. Reading the JSON text as well as the values matters: a writer and a
 * reader that both used commas would agree with each other and still produce a different file.
 */
#include "tests/velora/save/SaveFixture.h"

#include "tests/support/DecimalCommaLocale.h"
#include "velora/save/SaveController.h"
#include "velora/save/SimpleFloatSave.h"

namespace {

using TestSupport::SaveFixture;
using Velora::SaveController;
using Velora::SimpleFloatSave;

class SaveDecimalCommaTest : public SaveFixture {};

TEST_F(SaveDecimalCommaTest, ASaveWrittenAndReadInADecimalCommaLocaleIsTheSameRecord) {
    // Kept in scope to the end of the test, so that the writing and the reading both run under the
    // locale.
    TestSupport::DecimalCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no decimal-comma locale (de_DE.UTF-8) is installed; tools/setup.sh makes one";
    SaveController::Initialise(false, false, -1.0f);
    SaveController::GetSaveObject<SimpleFloatSave>("volume")->SetValue(0.1f);
    SaveController::GetSaveObject<SimpleFloatSave>("speed")->SetValue(-1234.5f);
    SaveController::Save(true);
    Restart();

    EXPECT_EQ(JsonOf(ReadSaveFile(), "volume"), R"({"value":0.1})");
    EXPECT_EQ(JsonOf(ReadSaveFile(), "speed"), R"({"value":-1234.5})");
    SaveController::Initialise(false, false, -1.0f);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleFloatSave>("volume")->Value(), 0.1f);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleFloatSave>("speed")->Value(), -1234.5f);
}

} // namespace
