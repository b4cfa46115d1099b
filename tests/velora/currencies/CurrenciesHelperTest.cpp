/*
 * Checks the short text shown for a currency amount, from a table of values and again under a
 * locale that writes decimals with a comma. Amounts below 1000, negative ones included, stay in
 * full; larger ones are scaled to K, M or B.
 */
#include "velora/currencies/CurrenciesHelper.h"
#include "tests/support/DecimalCommaLocale.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

struct FormatCase {
    int32_t value;
    std::string expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "value", c.value, "expected", c.expected);
}

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, ShowsAtMostThreeDigitsAndASuffix) {
    EXPECT_EQ(Velora::CurrenciesHelper::Format(GetParam().value), GetParam().expected) << GetParam().value;
}

// Below 100 units the decimals round, so 99999 (99.999) becomes 100K; from 100 units up they are
// cut, so 999999 stays 999K. 999999999 gives 1B because the nearest float is 1000000000.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatTable,
    ::testing::Values(FormatCase{0, "0"}, FormatCase{-5, "-5"}, FormatCase{-25000, "-25000"},
                      FormatCase{999, "999"}, FormatCase{1000, "1K"}, FormatCase{1500, "1.5K"},
                      FormatCase{1050, "1.05K"},
                      // A tie in the decimal digits rounds away from zero.
                      FormatCase{1125, "1.13K"},
                      // 1.005 as a float lies just below the tie.
                      FormatCase{1005, "1K"}, FormatCase{9999, "10K"}, FormatCase{10000, "10K"},
                      FormatCase{12345, "12.3K"}, FormatCase{99999, "100K"}, FormatCase{100000, "100K"},
                      FormatCase{123456, "123K"}, FormatCase{999999, "999K"}, FormatCase{1000000, "1M"},
                      FormatCase{2500000, "2.5M"}, FormatCase{999999000, "999M"}, FormatCase{999999999, "1B"},
                      FormatCase{1000000000, "1B"},
                      FormatCase{std::numeric_limits<int32_t>::max(), "2.15B"}));

TEST(CurrenciesHelper, FormatsTheSameInADecimalCommaLocale) {
    // Must live until the end of the test, as the locale is in force for its lifetime.
    const TestSupport::DecimalCommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no decimal-comma locale installed";
    EXPECT_EQ(Velora::CurrenciesHelper::Format(1500), "1.5K");
    EXPECT_EQ(Velora::CurrenciesHelper::Format(12345), "12.3K");
}

} // namespace
