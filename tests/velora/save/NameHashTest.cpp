/*
 * Pins the hash of save names to fixed numbers. Save slots are found by this hash, so a different
 * result for the same name would leave slots in existing files unfound. Names come in as UTF-8 but
 * are hashed by UTF-16 code unit, which is why multi-byte characters and malformed bytes have
 * cases of their own.
 */
#include "velora/save/NameHash.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

using Velora::NameHash;

struct HashCase {
    std::string_view name;
    int32_t expected;
};

void PrintTo(const HashCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "expected", c.expected);
}

class NameHashTable : public ::testing::TestWithParam<HashCase> {};

TEST_P(NameHashTable, MatchesTheStoredKeys) {
    EXPECT_EQ(NameHash::Of(GetParam().name), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, NameHashTable,
                         ::testing::Values(HashCase{"abc", 1099313834}, HashCase{"Level Number", -214094059},
                                           HashCase{"", 371857150}, HashCase{"currency:0", -1172237503},
                                           HashCase{"Skin Store Type: Boats", -2029608751},
                                           // Two UTF-8 bytes, one code unit.
                                           HashCase{"\xC3\xA9", 372029253},
                                           // Outside the basic plane: a surrogate pair, then one more unit.
                                           HashCase{"\xF0\x9F\x98\x80x", 1131360249}));

// The lengths are given explicitly because a view made from a plain literal would itself stop at
// the first zero, and the hash would never see the bytes after it.
TEST(NameHash, ACodeUnitZeroEndsTheName) {
    EXPECT_EQ(NameHash::Of(std::string_view("ab\0cd", 5)), NameHash::Of("ab"));
    EXPECT_EQ(NameHash::Of(std::string_view("a\0", 2)), NameHash::Of("a"));
}

TEST(NameHash, EachMalformedSequenceCountsAsOneReplacementCharacter) {
    const int32_t replacement = NameHash::Of("\xEF\xBF\xBD");
    EXPECT_EQ(replacement, 372001873);
    // A stray byte, a cut sequence, an overlong zero, an encoded surrogate.
    for (std::string_view malformed : {"\xFF", "\xC3", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80"})
        EXPECT_EQ(NameHash::Of(malformed), replacement) << "bytes " << malformed.size();
}

} // namespace
