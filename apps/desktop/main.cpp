#include "apps/desktop/DesktopApp.h"
#include "apps/desktop/DesktopOptions.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    DesktopOptions options;
    std::string error;
    if (!DesktopOptions::Parse(args, options, error)) {
        std::cerr << "tidewatch: " << error << "\n\n";
        DesktopOptions::PrintUsage(std::cerr);
        return 2;
    }
    if (options.help) {
        DesktopOptions::PrintUsage(std::cout);
        return 0;
    }
    if (options.version) {
        std::cout << "tidewatch " << TIDEWATCH_VERSION << "\n";
        return 0;
    }
    return DesktopApp::Run(options);
}
