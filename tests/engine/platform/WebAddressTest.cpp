#include "engine/platform/WebAddress.h"
#include "tests/support/PrintFields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::WebAddress;

struct AddressCase {
    std::string name;
    std::string text;
    bool allowed;
};

void PrintTo(const AddressCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "name", c.name, "text", c.text, "allowed", c.allowed);
}

class WebAddressCheck : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressCheck, OnlyWellFormedHttpAndHttpsPass) {
    const AddressCase& c = GetParam();
    EXPECT_EQ(WebAddress::IsAllowed(c.text), c.allowed)
        << WebAddress::Printable(c.text) << ": " << WebAddress::Refusal(c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebAddressCheck,
    ::testing::Values(
        AddressCase{"ShortestHttp", "http://x", true},
        AddressCase{"HttpsWithPathQueryFragment", "https://example.com/privacy?lang=en&v=2#top", true},
        AddressCase{"SchemeIsCaseInsensitive", "HTTPS://EXAMPLE.COM", true},
        AddressCase{"PortAndIpv6", "http://[::1]:8080/", true},
        AddressCase{"PercentEscape", "https://example.com/a%20b", true},
        AddressCase{"UserInfo", "http://user@host/", true}, AddressCase{"Empty", "", false},
        AddressCase{"Ftp", "ftp://example.com/file", false}, AddressCase{"File", "file:///etc/passwd", false},
        AddressCase{"JavaScript", "javascript:alert(1)", false},
        AddressCase{"Mailto", "mailto:someone@example.com", false},
        AddressCase{"LookalikeScheme", "httpx://example.com", false},
        AddressCase{"SchemeNotAtStart", "-http://example.com", false},
        AddressCase{"NoScheme", "//example.com", false}, AddressCase{"BareWord", "example.com", false},
        AddressCase{"OneSlash", "http:/example.com", false}, AddressCase{"NoHost", "http://", false},
        AddressCase{"NoHostBeforePath", "http:///path", false},
        AddressCase{"EmptyHostAfterUser", "http://user@/", false},
        AddressCase{"SpaceInside", "http://exa mple.com", false},
        AddressCase{"LeadingSpace", " http://example.com", false},
        AddressCase{"TrailingNewline", "http://example.com\n", false},
        AddressCase{"Tab", "http://example.com/\tx", false},
        AddressCase{"NulByte", std::string("http://example.com/\0x", 21), false},
        AddressCase{"Delete", "http://example.com/\x7f", false},
        AddressCase{"Escape", "http://example.com/\x1b[2J", false},
        AddressCase{"Quote", "http://example.com/\"onload", false},
        AddressCase{"Backslash", "http://example.com\\@evil", false},
        AddressCase{"NonAscii", "http://ex\xc3\xa4mple.com", false},
        AddressCase{"BadPercent", "http://example.com/%zz", false},
        AddressCase{"CutPercent", "http://example.com/%4", false},
        AddressCase{"PortNotANumber", "http://example.com:80a/", false},
        AddressCase{"UnclosedBracket", "http://[::1/", false},
        AddressCase{"TooLong", "http://x/" + std::string(WebAddress::MAX_LENGTH, 'a'), false}),
    [](const auto& info) { return info.param.name; });

TEST(WebAddressCheck, LongestAcceptedLength) {
    const std::string prefix = "http://x/";
    EXPECT_TRUE(WebAddress::IsAllowed(prefix + std::string(WebAddress::MAX_LENGTH - prefix.size(), 'a')));
}

TEST(WebAddressCheck, RefusalSaysWhy) {
    EXPECT_EQ(WebAddress::Refusal("ftp://x"), "only http and https addresses are opened");
    EXPECT_EQ(WebAddress::Refusal("http://x y"), "it holds a space or a control character");
    EXPECT_TRUE(WebAddress::Refusal("https://x").empty());
}

TEST(WebAddressCheck, PrintableEscapesWhatALogLineMustNotCarry) {
    EXPECT_EQ(WebAddress::Printable("a\nb\\c\x7f\xc3"), "a\\x0Ab\\x5Cc\\x7F\\xC3");
    EXPECT_EQ(WebAddress::Printable("abcdef", 3), "abc...");
}

} // namespace
