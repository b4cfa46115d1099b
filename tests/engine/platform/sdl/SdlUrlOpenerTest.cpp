#include "engine/platform/sdl/SdlUrlOpener.h"

#include "engine/runtime/Log.h"
#include "tests/support/PrintFields.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using Engine::SdlUrlOpener;

struct AddressCase {
    const char* url;
    bool web;
};

void PrintTo(const AddressCase& c, std::ostream* out) {
    TestSupport::PrintFields(*out, "url", c.url, "web", c.web);
}

class WebAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, OnlyHttpAndHttpsAddressesPass) {
    EXPECT_EQ(SdlUrlOpener::IsWebAddress(GetParam().url), GetParam().web) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddress,
    ::testing::Values(AddressCase{"https://example.com/privacy", true},
                      AddressCase{"http://example.com", true}, AddressCase{"HTTPS://EXAMPLE.COM", true},
                      AddressCase{"https://", false}, AddressCase{"http:/example.com", false},
                      AddressCase{"ftp://example.com", false}, AddressCase{"file:///etc/passwd", false},
                      AddressCase{"javascript:alert(1)", false}, AddressCase{"--help", false},
                      AddressCase{"", false}, AddressCase{" https://example.com", false},
                      AddressCase{"https://example.com/a b", false},
                      AddressCase{"https://example.com/\n--x", false}));

class UrlOpening : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        savedPath = path != nullptr ? path : "";
    }
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }
    std::string MakeFile(const std::string& name, bool executable) {
        const auto file = std::filesystem::path(folder) / name;
        std::ofstream(file) << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(file, executable ? std::filesystem::perms::owner_all
                                                      : std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_write);
        return file.string();
    }

    TestSupport::TemporaryFolder temporary{"path"};
    const std::string folder = temporary.Text();
    std::string savedPath;
};

TEST_F(UrlOpening, FindsOnlyExecutableFilesOnThePath) {
    const std::string tool = MakeFile("opener", true);
    MakeFile("plain", false);
    std::filesystem::create_directory(std::filesystem::path(folder) / "folder");
    const std::string path = "::/nonexistent:" + folder;
    EXPECT_EQ(SdlUrlOpener::FindExecutable("opener", path), tool);
    EXPECT_FALSE(SdlUrlOpener::FindExecutable("plain", path));
    EXPECT_FALSE(SdlUrlOpener::FindExecutable("folder", path));
    EXPECT_FALSE(SdlUrlOpener::FindExecutable("opener", ""));
}

TEST_F(UrlOpening, RefusesAnAddressThatIsNotWeb) {
    Engine::LogCapture log;
    EXPECT_FALSE(SdlUrlOpener::Open("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("only http and https"));
}

TEST_F(UrlOpening, ReportsFailureWhenNoBrowserLauncherIsInstalled) {
    setenv("PATH", folder.c_str(), 1);
    Engine::LogCapture log;
    EXPECT_FALSE(SdlUrlOpener::Open("https://example.com"));
    EXPECT_TRUE(log.Contains("xdg-open is not installed"));
}

} // namespace
