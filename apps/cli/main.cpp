#include "apps/cli/Demo.h"

#include <iostream>
#include <string_view>

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: tidewatch-cli [--version] [--help] <command>\n"
           "\n"
           "commands:\n"
           "  demo    build a small scene, tick 120 frames headless and print what happened\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(std::cerr);
        return 2;
    }
    const std::string_view command = argv[1];
    if (command == "--version") {
        std::cout << "tidewatch-cli " << TIDEWATCH_VERSION << "\n";
        return 0;
    }
    if (command == "--help" || command == "-h") {
        PrintUsage(std::cout);
        return 0;
    }
    if (command == "demo" && argc == 2)
        return RunDemo(std::cout, 120);
    std::cerr << "tidewatch-cli: unknown arguments:";
    for (int i = 1; i < argc; ++i)
        std::cerr << " " << argv[i];
    std::cerr << "\n\n";
    PrintUsage(std::cerr);
    return 2;
}
